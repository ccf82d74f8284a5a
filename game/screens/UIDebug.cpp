#include "game/screens/UIDebug.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "game/services/KestaBrix.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/core/VersionUtils.h"

void UIDebug::VisitRefs(Engine::RefVisitor& visit) {
  visit(app);
  visit(uiObject);
  visit(uiProgressionBar);
  visit(uiTopButtons);
  visit(uiUpgrades);
  visit(uiPopping);
  visit(fingerTrackingObject);
  visit(debugToggle);
  visit(camera);
  visit(surfaceToggleDefault);
  visit(bgHex);
  visit(bgColorImg);
  visit(infos);
  visit(abList);
  visit(abCohortDefault);
}

void UIDebug::Awake() {
  if (Engine::InputField* field = bgHex.Get()) {
    field->onEndEdit.AddListener(*this, [this](const std::string& text) { onEditBgColor(text); });
    field->SetText(ToHex(uniBgColor));
  }
  if (bgColorImg) bgColorImg->color = uniBgColor;
  AddSurfaceToggles();
  if (AppController* controller = app.Get()) {
    controller->onCohortChanged.AddListener(*this, [this] { UpdateInfo(); });
    if (Engine::Button* reset = abCohortDefault.Get()) {
      reset->onClick.AddListener(*this, [this] {
        if (app) app->SetPlayerCohort(std::nullopt);
        UpdateInfo();
      });
    }
  }
}

void UIDebug::AddSurfaceToggles() {
  Engine::Toggle* model = surfaceToggleDefault.Get();
  AppController* controller = app.Get();
  if (!model || !controller || !controller->coreGame || !controller->coreGame->def) return;
  Engine::GameObject* parent = model->transform().parent() ? &model->transform().parent()->gameObject() : nullptr;
  for (const LevelDef& level : controller->coreGame->def->levels) {
    for (const std::shared_ptr<const SurfaceDef>& surface : level.newSurfaces) {
      if (!surface) continue;
      Engine::GameObject& copy = scene().Instantiate(model->gameObject(), parent);
      auto* toggle = copy.GetComponent<Engine::Toggle>();
      toggle->SetIsOnWithoutNotify(false);
      if (auto* label = copy.GetComponentInChildren<Engine::UiText>(true)) label->text = surface->title;
      toggle->onValueChanged.AddListener(*this, [this, surface](bool on) {
        if (on) ForceSurface(surface);
      });
    }
  }
  model->onValueChanged.AddListener(*this, [this](bool on) {
    if (on) ForceSurface(nullptr);
  });
}

void UIDebug::ForceSurface(std::shared_ptr<const SurfaceDef> surface) {
  AppController* controller = app.Get();
  if (!controller || !controller->coreGame) return;
  controller->coreGame->forcedSurface = std::move(surface);
  controller->Quit();
}

void UIDebug::ToggleToggleVisible(bool on) {
  if (debugToggle) debugToggle->forceUnlockHideToggle = !on;
}

void UIDebug::ToggleShowBg(bool on) {
  Engine::Camera* target = camera.Get();
  if (!target) return;
  const unsigned bit = 1u << Engine::LayerMask::NameToLayer("BG");
  if (on) {
    target->cullingMask &= ~bit;
  } else {
    target->cullingMask |= bit;
  }
}

void UIDebug::onEditBgColor(const std::string& text) {
  Engine::Color color;
  if (!ParseHtmlColor(text, color)) return;
  if (camera) camera->backgroundColor = color;
  if (bgColorImg) bgColorImg->color = color;
}

void UIDebug::UpdateInfo() {
  TextWrapper* text = infos.Get();
  if (!text) return;
  const std::optional<std::string> cohort = KestaBrix::GetPlayerCohort(runtime().preferences());
  text->SetText("Version : " + Kesta::Toolkit::VersionUtils::GetVersionData(runtime().assets()).GetFullDebugVersion() + "\n" +
                " A/B Cohort : " + cohort.value_or(""));
}

bool UIDebug::ParseHtmlColor(const std::string& text, Engine::Color& color) {
  if (text.empty() || text[0] != '#') return false;
  const std::string digits = text.substr(1);
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  const bool shortForm = digits.size() <= 4;
  const size_t width = shortForm ? 1 : 2;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const int value = std::stoi(digits.substr(i * width, width), nullptr, 16);
    channels[i] = shortForm ? static_cast<float>(value * 17) / 255.0f : static_cast<float>(value) / 255.0f;
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string UIDebug::ToHex(const Engine::Color& color) {
  auto byte = [](float channel) { return static_cast<int>(std::lround(Engine::Clamp01(channel) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}
