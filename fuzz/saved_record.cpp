// The saved record: any bytes are read or refused with a JsonError, and whatever is read writes back
// to a text that reads to the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "game/meta/SavedData.h"
#include "platform/core/JsonError.h"
#include "platform/core/JsonUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  SavedData read;
  try {
    Engine::JsonUtility::FromJsonOverwrite(text, read);
  } catch (const Engine::JsonError&) {
    return 0;
  }
  const std::string written = Engine::JsonUtility::ToJson(read);
  SavedData reread;
  try {
    Engine::JsonUtility::FromJsonOverwrite(written, reread);
  } catch (const Engine::JsonError& error) {
    std::fprintf(stderr, "the written record does not read back: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  const std::string rewritten = Engine::JsonUtility::ToJson(reread);
  if (rewritten != written) {
    std::fprintf(stderr, "the record changed on its way back:\n%s\n%s\n", written.c_str(), rewritten.c_str());
    std::abort();
  }
  return 0;
}
