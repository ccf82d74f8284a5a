#pragma once
// What a loaded definition finds wrong with itself; any problem refuses the asset at load time.
// A value it could bring into range instead is noted, and said as a warning.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetValidation {
 public:
  void Require(bool condition, std::string_view field, std::string_view problem) {
    if (!condition) problems_.push_back("field '" + std::string(field) + "': " + std::string(problem));
  }
  void Adjusted(std::string_view field, std::string_view change) {
    adjustments_.push_back("field '" + std::string(field) + "': " + std::string(change));
  }
  bool Ok() const { return problems_.empty(); }
  const std::vector<std::string>& Adjustments() const { return adjustments_; }
  // Every problem, "; " between them.
  std::string Describe() const {
    std::string text;
    for (const std::string& problem : problems_) text += (text.empty() ? "" : "; ") + problem;
    return text;
  }

 private:
  std::vector<std::string> problems_;
  std::vector<std::string> adjustments_;
};

}  // namespace Engine
