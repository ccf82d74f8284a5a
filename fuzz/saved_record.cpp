// The saved record: any bytes are read or refused with a JsonError, and whatever is read writes back
// to a text that reads to the same record. The repairing read the game loads with takes the same
// bytes: it refuses only what the strict read refuses for its structure, and what it repairs writes
// back to a text the strict read takes whole.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "game/meta/SavedData.h"
#include "platform/core/JsonError.h"
#include "platform/core/JsonUtility.h"

namespace {

// The record's text after a strict read of text and a write; aborts when that text does not read
// back to the same record.
std::string RoundTrip(const std::string& written) {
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
  return rewritten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  SavedData repaired;
  std::vector<std::string> repairs;
  bool repairable = true;
  try {
    Engine::JsonUtility::ReadRecordRepairing(Engine::JsonUtility::Parse(text), repaired, repairs);
  } catch (const Engine::JsonError&) {
    repairable = false;
  }
  SavedData read;
  try {
    Engine::JsonUtility::FromJsonOverwrite(text, read);
  } catch (const Engine::JsonError&) {
    if (repairable) RoundTrip(Engine::JsonUtility::ToJson(repaired));
    return 0;
  }
  // What the strict read takes, the repairing read takes unchanged.
  if (!repairable || !repairs.empty() || Engine::JsonUtility::ToJson(repaired) != Engine::JsonUtility::ToJson(read)) {
    std::fprintf(stderr, "the repairing read differs from the strict one on a good record\n");
    std::abort();
  }
  RoundTrip(Engine::JsonUtility::ToJson(read));
  return 0;
}
