// The preferences file: any bytes are read (or kept aside as unreadable), and the values read survive
// a write and a fresh read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Preferences.h"
#include "platform/core/Runtime.h"

namespace {

// What every getter says for a few keys, floats to the bit.
std::string ReadAll(Engine::Preferences& preferences) {
  std::string text;
  for (const char* key : {"volume", "name", "level", "a", ""}) {
    char number[64];
    std::snprintf(number, sizeof number, "%a", static_cast<double>(preferences.GetFloat(key, -7.5f)));
    text += std::to_string(preferences.HasKey(key)) + " " + std::to_string(preferences.GetInt(key, -7)) +
            " " + number + " '" + preferences.GetString(key, "none") + "'\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::filesystem::path input = folder.Path() / "input";
  Engine::Files::WriteAllText((input / Engine::Preferences::fileName).string(),
                              std::string_view(reinterpret_cast<const char*>(data), size));
  std::string read;
  {
    Engine::Runtime runtime;
    runtime.SetDataFolder(input.string());
    read = ReadAll(runtime.preferences());
    runtime.preferences().SetString("written", "yes");
  }
  // A fresh runtime reads the file the first one wrote.
  Engine::Runtime again;
  again.SetDataFolder(input.string());
  const std::string reread = ReadAll(again.preferences());
  if (reread != read || again.preferences().GetString("written") != "yes") {
    std::fprintf(stderr, "the preferences changed on their way back:\n%s\n%s\n", read.c_str(), reread.c_str());
    std::abort();
  }
  // Unreadable files kept aside would pile up.
  std::filesystem::remove_all(input);
  return 0;
}
