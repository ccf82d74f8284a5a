/*
 * Builds the debug panel in code and wires its controls to two components: UIDebugToggle, which
 * gets the opener, the password entry and the part behind it, and UIDebug, which gets the
 * switches, fields and texts. Build comes first; ConnectInterface and AddButton then find the
 * finished panel by object names and paths, and do nothing when it is not there. Captions are
 * plain English text rather than localization keys.
 */
#include "app/DebugPanelView.h"

#include <functional>

#include "app/PanelParts.h"
#include "app/ScreenLayout.h"
#include "game/screens/DebugFingerTracking.h"
#include "game/screens/UIDebug.h"
#include "game/screens/UIGridLayout.h"
#include "game/screens/UIGridPages.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "platform/core/Image.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/InputField.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/Toggle.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIBackClaim.h"
#include "toolkit/ui/UIDebugToggle.h"

using namespace PanelParts;
using Engine::GameObject;
using Engine::Vec2;

namespace {

constexpr Engine::Color Ink{0.16f, 0.2f, 0.3f, 1};
constexpr Engine::Color Blue{0.25f, 0.5f, 0.85f, 1};

// Sliced, so that one small picture can be stretched over a sheet, a box or a button without
// distorting its borders.
Engine::Image& Picture(GameObject& object, const char* picture, Engine::Color color = {1, 1, 1, 1}) {
  auto& image = object.AddComponent<Engine::Image>();
  image.sprite = object.scene().runtime().assets().LoadSprite(picture);
  image.type = Engine::Image::Type::Sliced;
  image.color = color;
  return image;
}

// A switch with a box, a check and a label, at a place in a column of rows.
Engine::Toggle& Switch(Engine::Scene& scene, GameObject& parent, const std::string& caption, Vec2 position, bool on,
                       std::function<void(bool)> changed) {
  GameObject& row = Element(scene, "Switch", parent, position, {440, 64});
  auto& hit = row.AddComponent<Engine::Image>();
  // A fully clear image over the whole 440 x 64 row, so that a tap on the label counts as well as
  // one on the 56 x 56 box.
  hit.color = {1, 1, 1, 0};
  auto& toggle = row.AddComponent<Engine::Toggle>();
  GameObject& box = Element(scene, "Box", row, {-190, 0}, {56, 56});
  toggle.targetGraphic = &Picture(box, "ui_toggle_box");
  GameObject& check = Element(scene, "Check", box, {}, {44, 44});
  toggle.graphic = &Picture(check, "ui_check");
  Engine::UiText& label = Label(scene, "Label", row, "", 32, {40, 0}, {360, 60}, false);
  label.text = caption;
  label.alignment = Engine::TextAlignment::Left;
  // Set before the listener is added, so building a switch does not call its callback. The
  // starting value given must therefore already match the state of the thing it switches.
  toggle.isOn = on;
  if (changed) toggle.onValueChanged.AddListener(std::move(changed));
  return toggle;
}

// The text is inset by 15 at each side and 5 above and below: a field of 560 x 90 gets a text area
// of 530 x 80.
Engine::InputField& Field(Engine::Scene& scene, GameObject& parent, Vec2 position, Vec2 size, bool password) {
  GameObject& object = Element(scene, "Field", parent, position, size);
  auto& field = object.AddComponent<Engine::InputField>();
  field.targetGraphic = &Picture(object, "ui_panel");
  Engine::UiText& text = Label(scene, "Text", object, "", 36, {}, {size.x - 30, size.y - 10}, false);
  text.alignment = Engine::TextAlignment::Left;
  field.textComponent = &text;
  field.contentType = password ? Engine::InputField::ContentType::Password : Engine::InputField::ContentType::Standard;
  field.characterLimit = 64;
  return field;
}

// With a null callback the button gets no listener here; the caller keeps the returned button and
// hands it to the component that will listen. The searches for the caption include inactive
// objects, because the panel is still being built.
Engine::Button& SmallButton(Engine::Scene& scene, GameObject& parent, const std::string& caption, Vec2 position,
                            std::function<void()> clicked) {
  Engine::Button& button = CaptionButton(scene, "Button", parent, "", position, {300, 84}, Blue);
  auto* text = button.gameObject().GetComponentInChildren<TextWrapper>(true);
  if (text) text->SetText(caption);
  button.gameObject().GetComponentInChildren<Engine::UiText>(true)->fontSize = 30;
  if (clicked) button.onClick.AddListener(std::move(clicked));
  return button;
}

// Rows of a few columns of controls that keep their size, from the element's top down (an element
// one row high: the first row on its middle).
void Rows(GameObject& element, int columns, Vec2 pitch) {
  auto& grid = element.AddComponent<UIGridLayout>();
  grid.keepSizes = true;
  grid.columns = columns;
  grid.cellSize = pitch;
  // The pitch already holds the gap: 300-wide buttons at a pitch of 310 stand 10 apart, so any
  // spacing here would be added on top.
  grid.spacing = {};
}

// Twelve switches in two columns make six rows of 64. With the first row at 420 the last lies at
// 420 - 5 * 64 = 100, clear of the page arrows at -20. A larger page would run into them.
constexpr int SurfacesPerPage = 12;

// The page text and the arrows of the wall list, on a row at the position.
void SurfacePages(Engine::Scene& scene, GameObject& parent, GameObject& list, Vec2 position) {
  GameObject& row = Element(scene, "SurfacePages", parent, position, {920, 84});
  auto& pages = list.AddComponent<UIGridPages>();
  pages.perPage = SurfacesPerPage;
  Label(scene, "Page", row, "", 32, {}, {200, 60}, true).color = Ink;
  pages.pageText = row.GetComponentInChildren<TextWrapper>(true);
  // The arrows hold a Ref and test it at each press, so a press does nothing once the list's pages
  // are gone.
  Engine::Ref<UIGridPages> paged(&pages);
  pages.previousButton = &SmallButton(scene, row, "Previous", {-310, 0}, [paged] {
    if (paged) paged->Move(-1);
  }).gameObject();
  pages.nextButton = &SmallButton(scene, row, "Next", {310, 0}, [paged] {
    if (paged) paged->Move(1);
  }).gameObject();
}

}  // namespace

// The password goes to the toggle as it was authored; it is not checked or changed here.
void DebugPanelView::Build(Engine::Scene& scene, AppController& app, const std::string& password) {
  GameObject& root = OverlayCanvas(scene, "DebugPanel", SortingOrder);
  auto& toggle = root.AddComponent<Kesta::Toolkit::UI::UIDebugToggle>();
  toggle.password = password;

  // The opening control: an invisible square in the top-right corner.
  GameObject& control = Element(scene, "DebugToggle", root, {-60, -60}, {120, 120}, {1, 1}, {1, 1});
  Picture(control, "ui_disc", {0.3f, 0.3f, 0.35f, 0.8f});
  control.AddComponent<Engine::Button>();
  toggle.debugToggle = &control.AddComponent<Engine::CanvasGroup>();

  // Shown whenever the panel is open: its sheet.
  GameObject& sheet = Element(scene, "Sheet", root, {0, -40}, {1000, 1640});
  Picture(sheet, "ui_popup");
  toggle.nonLockedPanel = &sheet;
  // A plain pointer is enough: the toggle sits on the root, above the sheet that holds this
  // callback.
  Kesta::Toolkit::UI::UIDebugToggle* closer = &toggle;
  sheet.AddComponent<Kesta::Toolkit::UI::UIBackClaim>().onBack = [closer] { closer->SetEnabled(false); };
  Label(scene, "Heading", sheet, "", 60, {0, 760}, {900, 80}, true).text = "Debug";

  GameObject& entry = Element(scene, "Password", sheet, {0, 500}, {900, 300});
  toggle.passwordPanel = &entry;
  Label(scene, "Prompt", entry, "", 40, {0, 90}, {800, 60}, false).text = "Password";
  toggle.passInput = &Field(scene, entry, {-90, -20}, {560, 90}, true);
  // No callback: the toggle receives the button itself and decides what a press means.
  toggle.passSumbitButton = &SmallButton(scene, entry, "OK", {260, -20}, nullptr);

  // The variable and the field say locked, the object says "Unlocked": it is the part behind the
  // password. AddButton reaches it by the path Sheet/Unlocked/Buttons, so renaming the object
  // would make added buttons vanish silently.
  GameObject& locked = Element(scene, "Unlocked", sheet, {}, {1000, 1640});
  toggle.lockedPanel = &locked;

  auto& debug = locked.AddComponent<UIDebug>();
  debug.app = &app;
  debug.debugToggle = &toggle;
  debug.camera = Engine::Camera::Main(scene);
  // The sky colour the scene starts with is kept before anything typed into the colour field can
  // change it. Without a main camera the field stays at its default.
  if (debug.camera) debug.uniBgColor = debug.camera->backgroundColor;

  GameObject& switches = Element(scene, "Switches", locked, {0, 650}, {920, 70});
  Rows(switches, 2, {460, 70});
  UIDebug* panel = &debug;
  // The switches call straight into UIDebug, which lies on an object above them. The parts of the
  // interface they hide are not known yet; ConnectInterface fills them in later.
  Switch(scene, switches, "Interface", {}, true, [panel](bool on) { panel->ToggleUi(on); });
  Switch(scene, switches, "Finger marker", {}, false, [panel](bool on) { panel->ToggleFingerTracking(on); });
  Switch(scene, switches, "Hide backdrop", {}, false, [panel](bool on) { panel->ToggleShowBg(on); });
  Switch(scene, switches, "Show opener", {}, true, [panel](bool on) { panel->ToggleToggleVisible(on); });

  Label(scene, "SurfacesHeading", locked, "", 36, {0, 490}, {900, 50}, true).text = "Force a wall";
  // Forty walls and more: a page of them at a time, each name on a switch of full width.
  GameObject& surfaces = Element(scene, "Surfaces", locked, {0, 420}, {920, 64});
  Rows(surfaces, 2, {460, 64});
  // "Any" has no callback of its own. UIDebug gets the switch as its default for the list.
  debug.surfaceToggleDefault = &Switch(scene, surfaces, "Any", {}, true, nullptr);
  SurfacePages(scene, locked, surfaces, {0, -20});

  GameObject& colour = Element(scene, "Colour", locked, {0, -140}, {900, 100});
  Label(scene, "Label", colour, "", 32, {-330, 0}, {240, 60}, false).text = "Sky colour";
  debug.bgHex = &Field(scene, colour, {20, 0}, {360, 84}, false);
  debug.bgColorImg = &Picture(Element(scene, "Swatch", colour, {300, 0}, {84, 84}), "ui_toggle_box");

  GameObject& info = Element(scene, "Info", locked, {0, -270}, {900, 110});
  Label(scene, "Text", info, "", 30, {}, {900, 110}, false).color = Ink;
  debug.infos = info.GetComponentInChildren<TextWrapper>(true);

  GameObject& buttons = Element(scene, "Buttons", locked, {0, -410}, {920, 96});
  Rows(buttons, 3, {310, 96});
  debug.abCohortDefault = &SmallButton(scene, buttons, "Default cohort", {}, nullptr);
  // The callbacks keep this plain pointer, so the controller has to live as long as the panel's
  // buttons.
  AppController* controller = &app;
  // The one cohort the game knows: the heads-up display then levels up by itself.
  SmallButton(scene, buttons, "Auto level-up", {}, [controller] { controller->SetPlayerCohort("Auto_Level_Up"); });
  SmallButton(scene, buttons, "Rich", {}, [controller] { controller->Rich(); });
  SmallButton(scene, buttons, "Poor", {}, [controller] { controller->Poor(); });
  SmallButton(scene, buttons, "Idle earnings", {}, [controller] { controller->TestIdle(); });
  SmallButton(scene, buttons, "Next level", {}, [controller] { controller->DebugNextLevel(); });
  SmallButton(scene, buttons, "Rewarded video", {}, [controller] { controller->ShowRewardedAd(); });
  Engine::Scene* owner = &scene;
  // The card is looked up at the press, not now, so it may be built after the panel; without a
  // card the button does nothing.
  SmallButton(scene, buttons, "More games", {}, [owner] {
    if (GameObject* card = owner->Find("CrossPromoCard")) card->SetActive(true);
  });

  // Over the whole screen, so that the marker's anchors are the finger's place on it.
  GameObject& tracking = Element(scene, "FingerTracking", root, {}, {}, {0, 0}, {1, 1});
  // Under the root rather than the sheet, so the marker stays visible when the sheet is closed.
  // Its picture ignores touches, or it would catch the very taps it marks.
  GameObject& marker = Element(scene, "Marker", tracking, {}, {60, 60});
  Picture(marker, "ui_disc", {1, 0.3f, 0.3f, 0.8f}).raycastTarget = false;
  marker.SetActive(false);
  tracking.AddComponent<DebugFingerTracking>().rect = marker.GetComponent<Engine::RectTransform>();
  // Off, to agree with the "Finger marker" switch, which starts off without calling its callback.
  tracking.SetActive(false);
  debug.fingerTrackingObject = &tracking;

  // Switched on last, when the toggle and UIDebug have their parts.
  root.SetActive(true);
}

// Needs Build to have run; otherwise the button is dropped without a word. The grid places it:
// Build leaves eight buttons in rows of three, so the first one added here becomes the ninth and
// completes the third row.
void DebugPanelView::AddButton(Engine::Scene& scene, const std::string& caption, std::function<void()> clicked) {
  GameObject* panel = scene.Find("DebugPanel");
  GameObject* buttons = panel ? ScreenLayout::Find(*panel, "Sheet/Unlocked/Buttons") : nullptr;
  if (buttons) SmallButton(scene, *buttons, caption, {}, std::move(clicked));
}

// To be called once both the panel and the interface exist; if either is missing, nothing is
// connected. The search for UIDebug includes inactive objects, since the part behind the password
// may be hidden. The paths repeat the object names of the HUD's layout and must follow them when
// they change.
void DebugPanelView::ConnectInterface(Engine::Scene& scene) {
  GameObject* panel = scene.Find("DebugPanel");
  UIDebug* debug = panel ? panel->GetComponentInChildren<UIDebug>(true) : nullptr;
  GameObject* interface = scene.Find("Interface");
  if (!debug || !interface) return;
  debug->uiObject = interface;
  debug->uiProgressionBar = ScreenLayout::Find(*interface, "UICoreGame/Top/Gauge");
  debug->uiTopButtons = ScreenLayout::Find(*interface, "UICoreGame/Side");
  debug->uiUpgrades = ScreenLayout::Find(*interface, "UICoreGame/Bottom");
  debug->uiPopping = ScreenLayout::Find(*interface, "UICoreGame/Spawn");
}
