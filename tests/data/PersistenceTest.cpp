/*
 * Checks loading and saving of records as JSON files in the data folder, and the key-value store
 * kept there too. A missing file is a normal case and stays silent, while an unreadable one is
 * logged and renamed so that the next save cannot overwrite it. TempDataFolder makes its own
 * directory the current data folder, so relative names resolve inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDataFolder.h"
#include "game/meta/SavedData.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "toolkit/persistence/PersitantDataUtils.h"

using Kesta::Toolkit::PersitantDataUtils;

TEST(PersitantDataUtils, MissingFileLoadsNothingWithoutError) {
  TempDataFolder folder;
  Engine::LogCapture log;
  // Starts out filled to show that a failed load resets the caller's pointer to null and leaves no
  // stale record behind.
  std::unique_ptr<SavedData> record = std::make_unique<SavedData>();
  EXPECT_FALSE(PersitantDataUtils::LoadData("save.json", record));
  EXPECT_EQ(record, nullptr);
  EXPECT_TRUE(log.Messages().empty()) << "nothing is loaded, so nothing says it is";
  EXPECT_EQ(PersitantDataUtils::GetFullPersitantPath("a/b.json"), folder.Path().string() + "/a/b.json");
}

TEST(PersitantDataUtils, SavesAndLoadsWithoutLeavingATemporaryFile) {
  TempDataFolder folder;
  SavedData record;
  record.inventory.AddReward(SavedDataTUType::CURRENCY, 42);
  // The "nested" folder does not exist yet, so saving has to create it.
  PersitantDataUtils::SaveData("nested/save.json", record);
  std::unique_ptr<SavedData> read;
  ASSERT_TRUE(PersitantDataUtils::LoadData("nested/save.json", read));
  EXPECT_EQ(read->inventory.GetCount(SavedDataTUType::CURRENCY), 42);
  // Counts the folder's entries, with {} as the end iterator. One entry means that no temporary
  // file was left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "nested"), {}), 1);

  PersitantDataUtils::RemoveData("nested/save.json");
  // Removing a file that is already gone must do nothing and raise no error.
  PersitantDataUtils::RemoveData("nested/save.json");
  EXPECT_FALSE(Engine::Files::Exists(folder.File("nested/save.json")));
}

TEST(PersitantDataUtils, UnreadableFileIsKeptAsideAndLogged) {
  TempDataFolder folder;
  const std::string bad = R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})";
  // The folder outlives both rounds, so the second finds the first ".unreadable" name taken and
  // must move on to "-2"; otherwise the earlier copy would be lost.
  for (const char* kept : {"save.json.unreadable", "save.json.unreadable-2"}) {
    folder.Write("save.json", bad);
    Engine::LogCapture log;
    std::unique_ptr<SavedData> read;
    EXPECT_FALSE(PersitantDataUtils::LoadData("save.json", read));
    EXPECT_EQ(read, nullptr);
    EXPECT_FALSE(Engine::Files::Exists(folder.File("save.json")));
    EXPECT_EQ(folder.Read(kept), bad);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Exception).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Exception)[0].find("there are 1 keys and 0 values"), std::string::npos);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Kept the unreadable file as " + folder.File(kept)));
  }
}

TEST(PersitantDataUtils, FailedWriteIsLoggedAndKeepsTheOldFile) {
  TempDataFolder folder;
  folder.Write("save.json", "old");
  std::filesystem::create_directory(folder.File("save.json.tmp"));  // the aside file cannot be created
  Engine::LogCapture log;
  SavedData record;
  PersitantDataUtils::SaveData("save.json", record);
  EXPECT_EQ(folder.Read("save.json"), "old");
  // SaveData reports the failure in the log and does not throw, so a caller cannot learn of it
  // from the call. The message is already there when SaveData returns.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Exception).size(), 1u);
}

TEST(Preferences, StoresTypedValuesAndSurvivesReload) {
  TempDataFolder folder;
  Engine::Preferences::SetInt("PellamBrix_Cohort", 2);
  Engine::Preferences::SetString("Pellam.GDPRConsent.Ads", "granted");
  Engine::Preferences::SetFloat("volume", 0.8f);
  // Keys are stored in the order they were set, not sorted. The float is written as 0.8, without
  // the extra digits it would show as a double.
  EXPECT_EQ(folder.Read(Engine::Preferences::fileName),
            R"({"PellamBrix_Cohort":2,"Pellam.GDPRConsent.Ads":"granted","volume":0.8})");

  TempDataFolder other;  // switching folders reads that folder's own store
  EXPECT_FALSE(Engine::Preferences::HasKey("PellamBrix_Cohort"));
  other.Write(Engine::Preferences::fileName, folder.Read(Engine::Preferences::fileName));
  // Going back to the first folder must bring up its values again, read from what was saved there.
  Engine::DataFolder::SetPath(folder.Path().string());
  EXPECT_EQ(Engine::Preferences::GetInt("PellamBrix_Cohort"), 2);
  // The key holds a number, so asking for a string yields the fallback and not the text "2".
  EXPECT_EQ(Engine::Preferences::GetString("PellamBrix_Cohort", "none"), "none");
  EXPECT_EQ(Engine::Preferences::GetInt("missing", 7), 7);
  EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("volume"), 0.8f);

  Engine::Preferences::DeleteKey("volume");
  EXPECT_FALSE(Engine::Preferences::HasKey("volume"));
  Engine::Preferences::DeleteAll();
  EXPECT_FALSE(Engine::Preferences::HasKey("PellamBrix_Cohort"));
  // Deleting reaches the file without a separate save call, and an empty store is written as an
  // empty object.
  EXPECT_EQ(folder.Read(Engine::Preferences::fileName), "{}");
}

TEST(Preferences, UnreadableStoreStartsEmptyAndIsKeptAside) {
  TempDataFolder folder;
  folder.Write(Engine::Preferences::fileName, "{not json");
  Engine::LogCapture log;
  // Even a plain read triggers the load and thus the move aside; the caller just gets its fallback
  // of -1.
  EXPECT_EQ(Engine::Preferences::GetInt("PellamBrix_Cohort", -1), -1);
  EXPECT_EQ(folder.Read(std::string(Engine::Preferences::fileName) + ".unreadable"), "{not json");
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
}
