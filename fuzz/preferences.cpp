// The preferences file: any bytes are read (or kept aside as unreadable), and the values read survive
// a write and a fresh read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Preferences.h"

namespace {

// What every getter says for a few keys, floats to the bit.
std::string ReadAll() {
  std::string text;
  for (const char* key : {"volume", "name", "level", "a", ""}) {
    char number[64];
    std::snprintf(number, sizeof number, "%a", static_cast<double>(Engine::Preferences::GetFloat(key, -7.5f)));
    text += std::to_string(Engine::Preferences::HasKey(key)) + " " + std::to_string(Engine::Preferences::GetInt(key, -7)) +
            " " + number + " '" + Engine::Preferences::GetString(key, "none") + "'\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  // The store reads its file again whenever the data folder changes, so two folders take turns.
  const std::filesystem::path input = folder.Path() / "input";
  const std::filesystem::path other = folder.Path() / "other";
  Engine::Files::WriteAllText((input / Engine::Preferences::fileName).string(),
                              std::string_view(reinterpret_cast<const char*>(data), size));
  Engine::DataFolder::SetPath(input.string());
  const std::string read = ReadAll();
  Engine::Preferences::SetString("written", "yes");
  Engine::DataFolder::SetPath(other.string());
  Engine::Preferences::HasKey("written");
  Engine::DataFolder::SetPath(input.string());
  const std::string reread = ReadAll();
  if (reread != read || Engine::Preferences::GetString("written") != "yes") {
    std::fprintf(stderr, "the preferences changed on their way back:\n%s\n%s\n", read.c_str(), reread.c_str());
    std::abort();
  }
  // Leave the store on the other folder, so the next input is read afresh; and unreadable files
  // kept aside would pile up.
  Engine::DataFolder::SetPath(other.string());
  Engine::Preferences::HasKey("written");
  std::filesystem::remove_all(input);
  return 0;
}
