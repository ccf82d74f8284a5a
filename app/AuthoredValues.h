#pragma once
// Reads a record of authored scene values from a JSON file; a missing or broken file is logged and
// the record's built-in values serve, so the game still starts.
#include <stdexcept>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

template <class Values>
Values LoadAuthoredValues(const std::string& path, const char* user) {
  Values values;
  try {
    Engine::JsonUtility::ReadRecord<void>(Engine::JsonUtility::ParseFile(path), values, nullptr);
  } catch (const std::runtime_error& error) {
    Engine::Log::Error("{0}: {1}; {2} uses its built-in values", path, error.what(), user);
    return Values{};
  }
  return values;
}
