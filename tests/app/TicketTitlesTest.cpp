// The ticket of a level-up names what it unlocks: a new city, or a new building of a city already
// open, and shows that building's own picture; once washed, its hint says so.
#include <gtest/gtest.h>

#include "game/screens/SurfaceTitle.h"
#include "game/screens/UICoreGame.h"
#include "tests/app/AssembledGame.h"
#include "toolkit/localization/LocalizedText.h"

namespace {

struct TicketCase {
  const char* name;
  int levelBefore;
  const char* title;
  const char* hint;
};
void PrintTo(const TicketCase& c, std::ostream* out) { *out << c.name; }

class TicketTitles : public ::testing::TestWithParam<TicketCase> {};

}  // namespace

TEST_P(TicketTitles, NameWhatTheLevelUnlocks) {
  AssembledGame game;
  UILevelUpPopup& popup = *game.scene.FindObjectOfType<UICoreGame>()->levelUpPopupTicket;
  const int before = GetParam().levelBefore;
  popup.ShowWithLevel(100, "", before, before + 1, [] {}, nullptr);
  game.runner.Frame(1.0f / 60);
  ASSERT_TRUE(popup.nextSurface);
  EXPECT_EQ(popup.ticketTitle->key, GetParam().title);
  EXPECT_EQ(popup.ticketHint->key, GetParam().hint);
  EXPECT_EQ(popup.newDestinationName->text(), LocalizedTitle(popup.scene(), *popup.nextSurface));
  // The ticket shows the building it names.
  const CleanableSurface& ticket = *game.app.coreGame->cleanController->toClean.front();
  EXPECT_EQ(ticket.Def()->surfaceSprite, popup.nextSurface->thumbSprite);

  game.app.coreGame->onTranstionCleaned.Invoke();
  EXPECT_EQ(popup.ticketHint->key, "popup.ticketWashed");
}

INSTANTIATE_TEST_SUITE_P(Levels, TicketTitles,
                         ::testing::Values(TicketCase{"ParisMuseum", 0, "popup.newBuilding", "popup.scratchTicket.building"},
                                           TicketCase{"NewYork", 1, "popup.newCity", "popup.scratchTicket"},
                                           TicketCase{"NewYorkLibrary", 2, "popup.newBuilding", "popup.scratchTicket.building"}),
                         [](const ::testing::TestParamInfo<TicketCase>& ticket) { return std::string(ticket.param.name); });
