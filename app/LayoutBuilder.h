#pragma once
// Builds the interface objects of one layout file (its format: ScreenLayout.h), and mends objects
// built from an earlier version of the file into what the new one says, part by part: a part of a
// node the edit left alone keeps whatever the game has done to it since (a panel opened), and what
// the game writes into a part (a counter's text, a sticker's picture, a gauge's fill) is kept
// unless the file itself gives it. A wrong field is reported with the node's path and its line in
// the file, and the node goes on without it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FileProblem.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Scene.h"

namespace ScreenLayout {

class Builder {
 public:
  // source names the file in messages; text is the file's (for the line of a wrong field).
  // problems: where wrong fields are collected; none logs them instead.
  Builder(Engine::Scene& scene, std::string source, std::string_view text, const Engine::Json& file,
          std::vector<Engine::FileProblem>* problems = nullptr);

  // Into `into` itself when given (a template), else as a new child of parent.
  Engine::GameObject& Build(Engine::GameObject& parent, Engine::GameObject* into = nullptr);
  // A stretched object of the source's name: what a missing or broken file builds.
  Engine::GameObject& Empty(Engine::GameObject& parent);
  // Mends the tree at root, built from `before` (this builder's file being the new version).
  void Mend(const Builder& before, Engine::GameObject& root);

 private:
  struct Place {
    std::string path;      // of names, for messages
    std::string jsonPath;  // of fields, for the line
  };

  Engine::Json Resolved(const Engine::Json& node, const Place& place, int depth = 0) const;
  Engine::GameObject& Node(const Engine::Json& raw, Engine::GameObject& parent, const Place& parentPlace,
                           const std::string& jsonPath, Engine::GameObject* into = nullptr);
  void MendNode(const Builder& before, const Engine::Json& oldNode, const Engine::Json& newNode,
                Engine::GameObject& object, const Place& place);
  void MendChildren(const Builder& before, const Engine::Json& oldNode, const Engine::Json& newNode,
                    Engine::GameObject& object, const Place& place);

  // Each part of a node, every field it leaves out at its default.
  void Rect(const Engine::Json& node, Engine::GameObject& object, const Place& place);
  void Image(const Engine::Json& node, Engine::GameObject& object, const Place& place);
  void Text(const Engine::Json& node, Engine::GameObject& object, const Place& place);
  void Group(const Engine::Json& node, Engine::GameObject& object, const Place& place);
  void Button(const Engine::Json& node, Engine::GameObject& object, const Place& place);
  void Toggle(const Engine::Json& node, Engine::GameObject& object, const Place& place);

  template <class Action>
  void Guard(const Place& place, const char* field, Action action) const;
  void Report(const Place& place, const std::string& field, const std::string& what) const;

  Engine::Scene& scene_;
  std::string source_;
  std::string_view text_;
  const Engine::Json& file_;
  std::vector<Engine::FileProblem>* problems_;
  std::map<std::string, Engine::Json> templates_;
};

}  // namespace ScreenLayout
