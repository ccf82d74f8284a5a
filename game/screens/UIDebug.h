#pragma once
// The debug panel's switches: parts of the interface and the backdrop on or off, a marker under
// the finger, one switch per surface of the game to force it, the camera's background colour,
// and the build's version with the player's cohort.
#include <string>

#include "game/meta/AppController.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/InputField.h"
#include "platform/core/ui/Toggle.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIDebugToggle.h"

class UIDebug final : public Engine::ComponentT<UIDebug> {
 public:
  Engine::Ref<AppController> app;
  Engine::Ref<Engine::GameObject> uiObject;
  Engine::Ref<Engine::GameObject> uiProgressionBar;
  Engine::Ref<Engine::GameObject> uiTopButtons;
  Engine::Ref<Engine::GameObject> uiUpgrades;
  Engine::Ref<Engine::GameObject> uiPopping;
  Engine::Ref<Engine::GameObject> fingerTrackingObject;
  Engine::Ref<Kesta::Toolkit::UI::UIDebugToggle> debugToggle;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Engine::Toggle> surfaceToggleDefault;
  Engine::Ref<Engine::InputField> bgHex;
  Engine::Ref<Engine::Image> bgColorImg;
  Engine::Color uniBgColor{0.53f, 0.78f, 0.93f, 1};
  Engine::Ref<TextWrapper> infos;
  Engine::Ref<Engine::Transform> abList;
  Engine::Ref<Engine::Button> abCohortDefault;

  void ToggleUi(bool on) { SetActive(uiObject, on); }
  void ToggleUiProgression(bool on) { SetActive(uiProgressionBar, on); }
  void ToggleuiTopButtons(bool on) { SetActive(uiTopButtons, on); }
  void ToggleuiUpgrades(bool on) { SetActive(uiUpgrades, on); }
  void ToggleuiPopping(bool on) { SetActive(uiPopping, on); }
  void ToggleFingerTracking(bool on) { SetActive(fingerTrackingObject, on); }
  void ToggleToggleVisible(bool on);
  void ToggleShowBg(bool on);
  void onEditBgColor(const std::string& text);
  void UpdateInfo();

  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; false for anything else.
  static bool ParseHtmlColor(const std::string& text, Engine::Color& color);
  static std::string ToHex(const Engine::Color& color);

  void VisitRefs(Engine::RefVisitor& visit) override;

 protected:
  void Awake() override;
  void Start() override { UpdateInfo(); }

 private:
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
  }
  void AddSurfaceToggles();
  void ForceSurface(std::shared_ptr<const SurfaceDef> surface);
};
