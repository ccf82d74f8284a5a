#pragma once
// Files that travel with the game (its assets, fonts, the video module) sit beside its executable
// or in a folder above it (a build keeps the executables in folders of their own).
#include <string>

namespace Engine {

// The path of name in the executable's folder or the nearest folder above it that has it; empty
// when none has.
std::string FindBesideExecutable(const std::string& name);

}  // namespace Engine
