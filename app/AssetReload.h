#pragma once
// What a file changed on disk means for the running game: the kind of asset it holds is read
// again and put in play. Game definitions go to the game controller (the upgrade buttons and the
// display show the new values, the current wall stays), animation controllers and their clips to
// every animator playing them, screen layouts are mended in place, locale tables re-set every
// label, sounds change for whoever holds them; pictures are read aside and swapped in later, a
// wall whose dirt picture changed size getting a new mask.
#include <string>

#include "game/meta/AppController.h"
#include "platform/core/FileProblem.h"
#include "platform/core/PictureReloads.h"
#include "platform/core/Scene.h"

namespace AssetReload {

struct Outcome : Engine::ReloadOutcome {
  // For a file the game reads only as it starts: what to do to see the change.
  std::string note;
  // A picture's pixels are being read: its outcome comes from Swapped on a later frame.
  bool reading = false;
};

// relative: the file's path under the assets folder, '/' between names; pictures start reading
// in pictures.
Outcome Apply(Engine::Scene& scene, AppController& app, Engine::PictureReloads& pictures, const std::string& relative);
// A picture read again was swapped in (or refused): a wall still dirty whose dirt picture changed
// size gets a mask of the new size, its progress reset, said in the note.
Outcome Swapped(Engine::Scene& scene, const Engine::PictureReloads::Swapped& swapped);

}  // namespace AssetReload
