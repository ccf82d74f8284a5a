#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AssembledGame.h"
#include "app/DataServices.h"
#include "platform/core/FileWriter.h"
#include "platform/core/JsonUtility.h"
#include "support/FullDisk.h"

// The end of a run saves the record, waits for the disk and says when the record is not there.
TEST(SaveAtExit, TheRecordOnDiskHoldsTheLastCoinsOrTheFailureIsSaid) {
  AssembledGame game;
  const auto disk = std::make_shared<FullDisk>();
  game.data.runtime.SetFileWriter(std::make_shared<Engine::SynchronousFileWriter>(disk));
  // Changed in memory only, as between two saves.
  game.app.savedDataController->SavedData().inventory.AddReward(SavedDataTUType::CURRENCY, 321);
  EXPECT_EQ(DataServices::NotSavingReason(game.app, ""), "");
  EXPECT_EQ(DataServices::SaveAtExit(game.app), "");
  EXPECT_EQ(game.data.Read(SavedDataController::defaultDataPath),
            Engine::JsonUtility::ToJson(game.app.savedDataController->SavedData()));

  disk->full = true;
  game.app.savedDataController->SavedData().inventory.AddReward(SavedDataTUType::CURRENCY, 1);
  EXPECT_NE(DataServices::SaveAtExit(game.app).find("No space left on device"), std::string::npos);
  // On screen, the system's reason alone; a reason the run was given at start stands first.
  EXPECT_EQ(DataServices::NotSavingReason(game.app, ""), "No space left on device");
  EXPECT_EQ(DataServices::NotSavingReason(game.app, "another copy plays"), "another copy plays");
  disk->full = false;
  EXPECT_EQ(DataServices::SaveAtExit(game.app), "");
  EXPECT_EQ(DataServices::NotSavingReason(game.app, ""), "");
}
