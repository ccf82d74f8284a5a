#pragma once
// The game's command-line flags.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class BackendChoice { Automatic, Window, Offscreen, Headless };

struct ScreenSize {
  int width = 540;
  int height = 960;
};

struct AppOptions {
  BackendChoice backend = BackendChoice::Automatic;
  std::optional<int> frames;  // stop after this many frames
  std::string dataDir;        // empty: the per-user data folder
  std::string screenshot;     // a PNG of the last frame goes here (empty: none)
  bool help = false;
  bool stats = false;            // the debug text over the game
  bool autoplay = false;         // a bot plays: it cleans, levels up, buys upgrades, collects idle earnings
  std::optional<double> minutes;  // with --autoplay: stop after this much game time
  std::optional<std::string> ads;  // how the stand-in ad service behaves: ready, slow or failing
  bool watchVideos = false;        // with --autoplay: the bot watches rewarded videos
  bool watch = false;              // reload the assets folder's files as they are saved
  std::string language;           // a locale's code (en, fr...); empty: the device's language
  bool verbose = false;           // information lines on the console too, not only warnings and errors
  std::optional<uint64_t> seed;   // the same flags and seed give the same run; none: a fresh one
  std::optional<ScreenSize> size;  // the window's or picture's pixels; headless, the screen's shape
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
