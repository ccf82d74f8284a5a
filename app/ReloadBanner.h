#pragma once
// The banner of a game watching its files, over everything else on screen: at the top, each file
// that could not be taken (its name, line and column, and why) until it is mended; at the bottom,
// the files reloaded last, for a few seconds after each reload or until asked to go.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "toolkit/localization/TextWrapper.h"

class ReloadBanner final : public Engine::ComponentT<ReloadBanner> {
 public:
  // In front of the debug panel, which may be open while files are edited.
  static constexpr int SortingOrder = 95;
  static constexpr double ReloadsShownSeconds = 3;
  static constexpr float LineHeight = 46;

  Engine::Ref<Engine::GameObject> problemsPanel;
  Engine::Ref<TextWrapper> problemsText;
  Engine::Ref<Engine::GameObject> reloadsPanel;
  Engine::Ref<TextWrapper> reloadsText;

  // None hides the top of the banner.
  void ShowProblems(const std::vector<std::string>& lines);
  // For a few seconds, unless kept.
  void ShowReloads(const std::vector<std::string>& lines);
  // The list kept on screen (the debug panel's key), or sent away.
  void KeepReloads(bool keep, const std::vector<std::string>& lines);
  bool KeepsReloads() const { return kept_; }

  // On a canvas of its own.
  static ReloadBanner& Build(Engine::Scene& scene);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(problemsPanel);
    visit(problemsText);
    visit(reloadsPanel);
    visit(reloadsText);
  }

 protected:
  void Update() override;

 private:
  static void Fill(Engine::GameObject& panel, TextWrapper& text, const std::vector<std::string>& lines);

  double hideReloadsAt_ = 0;
  bool kept_ = false;
};
