/*
 * Checks how save records and preferences travel to disk and back, using real files in a scratch
 * folder and a LogCapture to count what is reported. The save tests take PersitantDataUtils
 * through a missing file, a nested path, an unreadable record and a failing write. The preferences
 * tests set typed values, read them back through a second Runtime on the same folder, then give
 * the store broken or wrongly typed text. Bad files are written before the first preferences()
 * call, so that the store meets them when it loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/meta/SavedData.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "support/FullDisk.h"
#include "support/ScratchRuntime.h"
#include "toolkit/persistence/PersitantDataUtils.h"

using Kesta::Toolkit::PersitantDataUtils;

TEST(PersitantDataUtils, MissingFileLoadsNothingWithoutError) {
  ScratchRuntime folder;
  Engine::LogCapture log;
  // Starts out non-null, so the null check below proves that a failed load clears the caller's
  // pointer instead of leaving an old record in it.
  std::unique_ptr<SavedData> record = std::make_unique<SavedData>();
  EXPECT_FALSE(PersitantDataUtils::LoadData(folder.runtime, "save.json", record));
  EXPECT_EQ(record, nullptr);
  EXPECT_TRUE(log.Messages().empty()) << "nothing is loaded, so nothing says it is";
  EXPECT_EQ(PersitantDataUtils::GetFullPersitantPath(folder.runtime, "a/b.json"), folder.Path().string() + "/a/b.json");
}

TEST(PersitantDataUtils, SavesAndLoadsWithoutLeavingATemporaryFile) {
  ScratchRuntime folder;
  SavedData record;
  record.inventory.AddReward(SavedDataTUType::CURRENCY, 42);
  // The test never creates "nested" itself: saving has to make the parent folder.
  PersitantDataUtils::SaveData(folder.runtime, "nested/save.json", record);
  std::unique_ptr<SavedData> read;
  ASSERT_TRUE(PersitantDataUtils::LoadData(folder.runtime, "nested/save.json", read));
  EXPECT_EQ(read->inventory.GetCount(SavedDataTUType::CURRENCY), 42);
  // One entry in the folder means that save.json stands alone, with no side file left from the
  // write.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "nested"), {}), 1);

  PersitantDataUtils::RemoveData(folder.runtime, "nested/save.json");
  // The second removal finds no file and must pass without throwing.
  PersitantDataUtils::RemoveData(folder.runtime, "nested/save.json");
  EXPECT_FALSE(Engine::Files::Exists(folder.File("nested/save.json")));
}

TEST(PersitantDataUtils, UnreadableFileIsKeptAsideAndLogged) {
  ScratchRuntime folder;
  // This parses as JSON, but its one key has no value to pair with, so it is the inventory's own
  // check that rejects it.
  const std::string bad = R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[]}})";
  // Both rounds share one folder. The first bad save takes the name ".unreadable"; the second
  // finds it taken and gets "-2", so the earlier copy is not overwritten.
  for (const char* kept : {"save.json.unreadable", "save.json.unreadable-2"}) {
    folder.Write("save.json", bad);
    Engine::LogCapture log;
    std::unique_ptr<SavedData> read;
    EXPECT_FALSE(PersitantDataUtils::LoadData(folder.runtime, "save.json", read));
    EXPECT_EQ(read, nullptr);
    EXPECT_FALSE(Engine::Files::Exists(folder.File("save.json")));
    EXPECT_EQ(folder.Read(kept), bad);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Exception).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Exception)[0].find("there are 1 keys and 0 values"), std::string::npos);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Kept the unreadable file as " + folder.File(kept)));
  }
}

TEST(PersitantDataUtils, FailedWriteIsLoggedAndKeepsTheOldFile) {
  ScratchRuntime folder;
  folder.Write("save.json", "old");
  const auto disk = std::make_shared<FullDisk>();
  disk->full = true;
  folder.runtime.SetFileWriter(std::make_shared<Engine::SynchronousFileWriter>(disk));
  Engine::LogCapture log;
  SavedData record;
  // The failure must end up in the log, not reach the caller: an exception escaping here would
  // fail the test.
  PersitantDataUtils::SaveData(folder.runtime, "save.json", record);
  EXPECT_EQ(folder.Read("save.json"), "old");
  EXPECT_EQ(log.Messages(Engine::LogLevel::Exception).size(), 1u);
}

TEST(Preferences, StoresTypedValuesAndSurvivesReload) {
  ScratchRuntime folder;
  folder.runtime.preferences().SetInt("PellamBrix_Cohort", 2);
  folder.runtime.preferences().SetString("Pellam.GDPRConsent.Ads", "granted");
  folder.runtime.preferences().SetFloat("volume", 0.8f);
  // Keys stand in the order they were set, not sorted ('.' would come before 'B'), and 0.8f is
  // written as 0.8, without the extra digits it would show as a double.
  EXPECT_EQ(folder.Read(Engine::Preferences::fileName),
            R"({"PellamBrix_Cohort":2,"Pellam.GDPRConsent.Ads":"granted","volume":0.8})");

  ScratchRuntime other;  // another runtime keeps a store of its own
  EXPECT_FALSE(other.runtime.preferences().HasKey("PellamBrix_Cohort"));
  Engine::Runtime again;  // a fresh start on the same folder reads the file back
  again.SetDataFolder(folder.Path().string());
  Engine::Preferences& reread = again.preferences();
  EXPECT_EQ(reread.GetInt("PellamBrix_Cohort"), 2);
  // The key holds the number 2, and reading it as text gives the fallback, not "2".
  EXPECT_EQ(reread.GetString("PellamBrix_Cohort", "none"), "none");
  EXPECT_EQ(reread.GetInt("missing", 7), 7);
  EXPECT_FLOAT_EQ(reread.GetFloat("volume"), 0.8f);

  reread.DeleteKey("volume");
  EXPECT_FALSE(reread.HasKey("volume"));
  reread.DeleteAll();
  EXPECT_FALSE(reread.HasKey("PellamBrix_Cohort"));
  // Deleting reaches the disk too: the file stays, holding an empty object.
  EXPECT_EQ(folder.Read(Engine::Preferences::fileName), "{}");
}

TEST(Preferences, UnreadableStoreStartsEmptyAndIsKeptAside) {
  ScratchRuntime folder;
  folder.Write(Engine::Preferences::fileName, "{not json");
  Engine::LogCapture log;
  EXPECT_EQ(folder.runtime.preferences().GetInt("PellamBrix_Cohort", -1), -1);
  EXPECT_EQ(folder.Read(std::string(Engine::Preferences::fileName) + ".unreadable"), "{not json");
  // Text that does not parse is logged here as one Error, while an unreadable save is logged as an
  // Exception.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
}

// A value of another type than the game reads is said once, naming the key, and the file keeps
// every other key (and that one, until the game sets it).
TEST(Preferences, AValueOfTheWrongTypeIsSaidOnceAndTheOtherKeysStay) {
  // held is the raw JSON placed after "key", read turns its result into text so that one
  // comparison serves ints, floats and strings, and said is a piece of the expected warning.
  struct Case {
    const char* held;
    std::function<std::string(Engine::Preferences&)> read;  // the game's read, twice over
    std::string readBack;
    const char* said;
  };
  // A value that does not fit counts as the wrong type: 3000000000 is above 2147483647, the
  // largest 32-bit int, so the fallback 1 comes back and not a wrapped number. The warning quotes
  // the value in compact form, [1, 2] as [1,2].
  const Case cases[] = {
      {R"("granted")", [](Engine::Preferences& p) { return std::to_string(p.GetInt("key", 0)); }, "0",
       R"('key' holds "granted", not a whole number; 0 is used instead)"},
      {"1.5", [](Engine::Preferences& p) { return std::to_string(p.GetInt("key", 1)); }, "1", "holds 1.5, not a whole number"},
      {"3000000000", [](Engine::Preferences& p) { return std::to_string(p.GetInt("key", 1)); }, "1",
       "holds 3000000000, not a whole number"},
      {"true", [](Engine::Preferences& p) { return Engine::ToText(p.GetFloat("key", 0.5f)); }, "0.5",
       "holds true, not a number; 0.5 is used instead"},
      {"[1, 2]", [](Engine::Preferences& p) { return p.GetString("key", "B"); }, "B", R"(holds [1,2], not a text; "B" is used)"},
      {"null", [](Engine::Preferences& p) { return p.GetString("key"); }, "", "holds null, not a text"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.held);
    ScratchRuntime folder;
    folder.Write(Engine::Preferences::fileName, std::string(R"({"kept":"yes","key":)") + test.held + "}");
    Engine::LogCapture log;
    EXPECT_EQ(test.read(folder.runtime.preferences()), test.readBack);
    // The second read must give the same fallback without adding a warning, which is why exactly
    // one is expected below.
    EXPECT_EQ(test.read(folder.runtime.preferences()), test.readBack);
    const std::vector<std::string> said = log.Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("Preferences " + folder.File(Engine::Preferences::fileName) + ": "), std::string::npos)
        << said[0];
    EXPECT_NE(said[0].find(test.said), std::string::npos) << said[0];
    // Setting an unrelated key writes the store out again, the point at which an entry dropped
    // while loading would vanish from the file.
    folder.runtime.preferences().SetInt("other", 3);
    const std::string onDisk = folder.Read(Engine::Preferences::fileName);
    EXPECT_NE(onDisk.find(R"("kept":"yes")"), std::string::npos) << onDisk;
    EXPECT_NE(onDisk.find(R"("key":)"), std::string::npos) << onDisk;
  }
}
