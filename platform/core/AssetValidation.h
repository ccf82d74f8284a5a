#pragma once
// What a loaded definition finds wrong with itself; any problem refuses the asset at load time.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetValidation {
 public:
  void Require(bool condition, std::string_view field, std::string_view problem) {
    if (!condition) problems_.push_back("field '" + std::string(field) + "': " + std::string(problem));
  }
  bool Ok() const { return problems_.empty(); }
  // Every problem, "; " between them.
  std::string Describe() const {
    std::string text;
    for (const std::string& problem : problems_) text += (text.empty() ? "" : "; ") + problem;
    return text;
  }

 private:
  std::vector<std::string> problems_;
};

}  // namespace Engine
