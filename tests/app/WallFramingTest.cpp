// The wall in every supported window shape: each dirty pixel can be washed by a press that the
// interface does not take, the whole interface shows, and no other wall shows its dirt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenLayout.h"
#include "game/screens/UICoreGame.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/Camera.h"
#include "platform/core/ui/RectTransform.h"
#include "tests/app/AssembledGame.h"

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};
// googletest finds this by argument-dependent lookup, so it has to stay in Shape's namespace;
// without it a failing case would print as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << " x " << shape.height; }

// The game started at that size, its privacy question answered.
struct GameAtShape {
  explicit GameAtShape(Shape shape) : game({static_cast<float>(shape.width), static_cast<float>(shape.height)}) {
    // About 3.3 seconds of play. The dialog is looked at after each frame because it need not be
    // open on the first; the frames left after the answer let the game run on.
    for (int frame = 0; frame < 200; ++frame) {
      game.runner.Frame(1.0f / 60.0f);
      UIConsentDialog* dialog = game.scene.Find("ConsentDialog")->GetComponent<UIConsentDialog>();
      if (dialog->IsOpen()) dialog->declineButton->onClick.Invoke();
    }
  }
  AssembledGame game;
  // The members from here on are initialised from game, so game has to be declared before them.
  // They are also read before the constructor's body, that is, before the first frame runs.
  CoreController& core = *game.app.coreGame;
  Engine::Camera& camera = *Engine::Camera::Main(game.scene);
  Engine::Vec2 screen = game.scene.input().ScreenSize();

  Engine::Vec2 ToScreen(Engine::Vec2 world) const { return camera.WorldToScreenPoint(Engine::Vec3(world, 0)).XY(); }
  bool OnScreen(Engine::Vec2 point) const {
    // Both ends count as on the screen, so an element flush with the right or top edge still
    // passes.
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
  }
  // A finger there washes: on the screen, and a press the interface leaves to the wall.
  bool Free(Engine::Vec2 world) const {
    const Engine::Vec2 point = ToScreen(world);
    return OnScreen(point) && !game.scene.input().TakenByInterface(point);
  }
  // Some finger place puts the brush (above the finger by its offset) over the pixel.
  bool Reachable(Engine::Vec2 pixel) const {
    const HandCleaner& hand = *core.handCleaner;
    const Engine::Vec2 half{static_cast<float>(hand.Width()) / 2 / Cleaner::PPU * 0.9f,
                            static_cast<float>(hand.Height()) / 2 / Cleaner::PPU * 0.9f};
    // Tries 25 places: i / 2 runs through -1, -0.5, 0, 0.5 and 1, and the cast to float keeps the
    // half steps. Subtracting hand.delta turns a place for the brush into the place of the finger.
    for (int i = -2; i <= 2; ++i) {
      for (int j = -2; j <= 2; ++j) {
        if (Free(pixel - hand.delta + Engine::Vec2{half.x * static_cast<float>(i) / 2, half.y * static_cast<float>(j) / 2})) return true;
      }
    }
    return false;
  }
};

class WallFraming : public ::testing::TestWithParam<Shape> {};

std::vector<Engine::RectTransform*> Elements(Engine::GameObject& object) {
  return object.GetComponentsInChildren<Engine::RectTransform>(false);
}

}  // namespace

TEST_P(WallFraming, EveryDirtyPixelCanBeWashedByAPressTheInterfaceLeaves) {
  GameAtShape g(GetParam());
  const CleanableSurface& wall = *g.core.currentSurface;
  // Without a pixel the clamps below would ask for pixel -1, so an empty wall stops the test here.
  ASSERT_GT(wall.Width(), 0);
  std::vector<std::string> unreachable;
  constexpr int Step = 16;
  // Running one step past the end and clamping makes sure the last row and column are tried
  // whatever the size: for a width of 100, x = 112 becomes pixel 99. The last pixel can therefore
  // be tried, and listed, twice.
  for (int y = 0; y < wall.Height() + Step; y += Step) {
    for (int x = 0; x < wall.Width() + Step; x += Step) {
      const int px = std::min(x, wall.Width() - 1);
      const int py = std::min(y, wall.Height() - 1);
      if (!g.Reachable(wall.PixelToWorldPos(px, py))) unreachable.push_back(std::to_string(px) + "," + std::to_string(py));
    }
  }
  EXPECT_TRUE(unreachable.empty()) << unreachable.size() << " wall pixels out of reach, the first at "
                                   << (unreachable.empty() ? "" : unreachable.front());
}

TEST_P(WallFraming, TheWholeInterfaceShows) {
  GameAtShape g(GetParam());
  Engine::GameObject& hud = g.game.scene.FindObjectOfType<UICoreGame>()->gameObject();
  for (const char* part : {"Top", "Side", "Bottom"}) {
    for (Engine::RectTransform* element : Elements(*ScreenLayout::Find(hud, part))) {
      const Engine::Rect rect = element->ScreenRect();
      // Two opposite corners are enough, as both the element and the screen are upright
      // rectangles.
      EXPECT_TRUE(g.OnScreen({rect.x, rect.y}) && g.OnScreen({rect.x + rect.width, rect.y + rect.height}))
          << element->gameObject().name << " at " << rect.x << ", " << rect.y << " (" << rect.width << " x "
          << rect.height << ")";
    }
  }
}

// The neighbouring walls are out of the window or behind the curtains at its sides.
TEST_P(WallFraming, NoOtherWallShowsItsDirt) {
  GameAtShape g(GetParam());
  Engine::GameObject& hud = g.game.scene.FindObjectOfType<UICoreGame>()->gameObject();
  std::vector<Engine::Rect> curtains;
  for (const char* name : {"CurtainLeft", "CurtainRight"}) {
    Engine::GameObject* curtain = ScreenLayout::Find(hud, name);
    ASSERT_NE(curtain, nullptr);
    // A curtain that is switched off hides nothing, so without curtains the neighbours must lie
    // wholly outside the window.
    if (curtain->activeInHierarchy()) curtains.push_back(curtain->GetComponent<Engine::RectTransform>()->ScreenRect());
  }
  const auto hidden = [&](Engine::Vec2 point) {
    if (!g.OnScreen(point)) return true;
    for (const Engine::Rect& curtain : curtains) {
      // Compares x alone, with half a pixel of slack for rounding: a curtain from 0 to 200 hides
      // points from -0.5 to 200.5 at any height.
      if (point.x >= curtain.x - 0.5f && point.x <= curtain.x + curtain.width + 0.5f) return true;
    }
    return false;
  };
  for (const CleanableSurface* other : {g.core.prevSurface.Get(), g.core.nextSurface.Get()}) {
    ASSERT_NE(other, nullptr);
    for (float u : {0.0f, 0.5f, 1.0f}) {
      for (float v : {0.0f, 0.5f, 1.0f}) {
        // Nine points: corners, middles of the edges and the centre. At u = 1 the column is
        // Width(), one past the last pixel, which is the wall's far edge.
        const Engine::Vec2 corner = other->PixelToWorldPos(static_cast<int>(u * static_cast<float>(other->Width())),
                                                           static_cast<int>(v * static_cast<float>(other->Height())));
        EXPECT_TRUE(hidden(g.ToScreen(corner))) << "a neighbouring wall shows at " << u << ", " << v;
      }
    }
  }
}

// Four upright and three wide windows. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, WallFraming,
                         ::testing::Values(Shape{"Phone", 540, 960}, Shape{"TallPhone", 1080, 2340},
                                           Shape{"Tablet", 820, 1180}, Shape{"LargeTablet", 1536, 2048},
                                           Shape{"Laptop", 1440, 900}, Shape{"SmallWindow", 900, 700},
                                           Shape{"FullHd", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });
