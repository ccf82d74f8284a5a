/*
 * Copies a data folder into a scratch one from a list of names, writes in the copy, and checks
 * that the original keeps its text and the scratch folder is gone after the copy's destructor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ScratchDataFolder.h"
#include "support/ScratchRuntime.h"

// A copy that plays without saving starts from the player's files and changes none of them.
TEST(ScratchDataFolder, CopiesTheNamedFilesAndGoesAwayWithTheCopy) {
  ScratchRuntime folder;
  folder.Write("savedData.json", "record");
  folder.Write("spotless.log", "log");
  // Kept outside the block so that the path can still be looked up once the copy is destroyed.
  std::string scratch;
  {
    const ScratchDataFolder copy(folder.Path().string(), {"savedData.json", "preferences.json"});
    scratch = copy.path();
    ASSERT_FALSE(scratch.empty());
    EXPECT_NE(scratch, folder.Path().string());
    EXPECT_EQ(Engine::Files::ReadAllText(scratch + "/savedData.json"), "record");
    EXPECT_FALSE(std::filesystem::exists(scratch + "/preferences.json"));
    EXPECT_FALSE(std::filesystem::exists(scratch + "/spotless.log"));
    Engine::Files::WriteAllText(scratch + "/savedData.json", "played on");
  }
  EXPECT_FALSE(std::filesystem::exists(scratch));
  EXPECT_EQ(folder.Read("savedData.json"), "record");
}
