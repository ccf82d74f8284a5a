#pragma once
// `spotless simulate`: bot players of chosen profiles play the real game headless, one process per
// player over the machine's cores; the tables, charts and a summary go to a folder.
#include <string>
#include <vector>

#include "app/simulate/PlayerProfile.h"

struct SimulateOptions {
  std::vector<PlayerProfile> profiles;
  int playersPerProfile = 4;
  double hours = 4;
  uint64_t seed = 1;
  int jobs = 0;  // 0: one per core
  std::string outDir = "simulation";
  // Definition files to play (empty entry: the authored one); two with --compare.
  std::vector<std::string> definitionFiles{""};
  bool scaling = false;  // also time the same run on one core and print the speed-up
  // After the run, play again (a smaller run unless told) each time a definition file is saved.
  bool watch = false;
  bool help = false;
};

struct SimulateParse {
  SimulateOptions options;
  std::string error;
};

SimulateParse ParseSimulateArgs(const std::vector<std::string>& args);
std::string SimulateUsageText();
// Exit status: 0, 2 for a wrong command line, 3 when a player stalled, 1 when a run failed. With
// --watch it plays on until stopped.
int RunSimulation(const SimulateOptions& options);
