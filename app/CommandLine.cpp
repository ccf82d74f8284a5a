/*
 * Turns the command-line arguments into AppOptions, or into one error message that tells the
 * player what to type instead. ParseCommandLine walks the arguments once, from left to right. Two
 * small helpers inside it fetch a flag's value and record the backend, and the Parse functions
 * above it check the text of numbers and sizes. The first problem ends the walk; flags that depend
 * on each other are compared only after it, so their order on the command line does not matter.
 * Callers should look at the error before using the options, which may be half filled when it is
 * set.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/core/ads/LocalMediationSdk.h"

namespace {

// Despite the name, 0 is accepted. The whole text must be a number: "12" gives 12, while "12a" is
// refused because parsing stops at the "a". On failure the output keeps its old value, as in the
// other Parse functions here.
bool ParsePositiveInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol reports overflow only through errno and never clears it, so an error left by an earlier
  // call would otherwise look like a failure of this one.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The upper limit of 1000000000 fits in a 32-bit int, so the cast below cannot overflow.
  if (errno != 0 || *end != '\0' || value < 0 || value > 1000000000L) return false;
  out = static_cast<int>(value);
  return true;
}

// Positive and at most a week.
bool ParseMinutes(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // Written as !(value > 0) so that "nan", which strtod accepts, is refused too: every comparison
  // with it is false. "inf" fails the upper limit of 10080 minutes.
  if (errno != 0 || *end != '\0' || !(value > 0) || value > 7 * 24 * 60) return false;
  out = value;
  return true;
}

// "WIDTHxHEIGHT", each side from 64 to 8192 pixels.
bool ParseSize(const std::string& text, ScreenSize& out) {
  // Splits at the first "x": "1080x1920" gives "1080" and "1920". In "1x2x3" the second part is
  // "2x3", which is not a number, and in "x960" the first part is empty, so both are refused.
  const size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  int w = 0;
  int h = 0;
  if (!ParsePositiveInt(text.substr(0, cross), w) || !ParsePositiveInt(text.substr(cross + 1), h)) return false;
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

// strtoull accepts a minus sign and wraps the result, turning "-1" into the largest 64-bit value,
// so a leading minus is refused first. Numbers too big for 64 bits are caught through errno.
bool ParseSeed(const std::string& text, uint64_t& out) {
  if (text.empty() || text[0] == '-') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = value;
  return true;
}

}  // namespace

// The ranges, defaults and modes in this text are written by hand. Change them together with the
// checks in ParseCommandLine and the defaults in ScreenSize, or the help will contradict the
// program.
std::string UsageText() {
  return "usage: spotless [flags]   (or: spotless simulate --help)\n"
         "  --window          play in a window (the default when there is a display)\n"
         "  --offscreen       draw without a display (the default when there is none)\n"
         "  --headless        run without window or GPU\n"
         "  --frames N        stop after N frames\n"
         "  --screenshot FILE write frame N (--frames N, else the first) as a PNG, then stop\n"
         "  --data-dir DIR    keep the saved record and preferences in DIR\n"
         "  --stats           show the debug text (level, wall, coins, clean share) over the game\n"
         "  --autoplay        a bot plays the game (headless: 5 minutes of game time unless told)\n"
         "  --minutes N       with --autoplay: stop after N minutes of game time\n"
         "  --ads MODE        stand-in rewarded videos: ready, slow (long loads) or failing\n"
         "  --watch-videos    with --autoplay: the bot watches rewarded videos to double and for free upgrades\n"
         "  --watch           play on while the assets folder's files are edited: each is reloaded as it is saved,\n"
         "                    a broken one named on screen (and here) with its line until it is mended\n"
         "  --size WxH        the window's or picture's size in pixels (default 540x960; 1920x1080 lies down)\n"
         "  --language CODE   the texts' language: en fr de es pt nl it pl tr ru ja ko zh ar (the device's\n"
         "                    language by default; the settings corner changes it too)\n"
         "  --seed N          the same flags and seed give the same run (default: a fresh seed, printed)\n"
         "  --verbose         information lines on the console too (the log file in the data folder has them)\n"
         "  --help            show this text\n";
}

// Reads the flags into a result whose error stays empty on success. Repeating a plain switch such
// as --stats is harmless, but a flag that takes a value may be given only once.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  AppOptions& options = result.options;
  std::vector<std::pair<std::string, std::string>> given;  // flags with a value, and the value
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Fetches the value after the current flag. It captures the loop index by reference and moves
    // it onto the value, so the loop's own step then goes to the next flag. For "--frames 5
    // --stats" the index goes from 0 to 1 here, and the loop continues at 2. On false the error is
    // already set, and the caller only has to return.
    auto value = [&](std::string& out) {
      // Which of two values was meant cannot be told.
      for (const auto& [earlier, earlierValue] : given) {
        if (earlier != flag) continue;
        // The second value is quoted only if there is one: the repeated flag may be the last
        // argument.
        result.error = "option " + flag + " is given twice" +
                       (i + 1 < args.size() ? " ('" + earlierValue + "', then '" + args[i + 1] + "')" : "") +
                       ": give it once";
        return false;
      }
      if (i + 1 >= args.size()) {
        result.error = "option " + flag + " needs a value";
        return false;
      }
      // A flag where the value should be means the value was left out.
      if (args[i + 1].rfind("--", 0) == 0) {
        // Only a double dash counts as a flag, so "--seed -5" passes here and is refused by
        // ParseSeed with a message about seeds.
        result.error = "option " + flag + " needs a value before " + args[i + 1];
        return false;
      }
      out = args[++i];
      given.emplace_back(flag, out);
      return true;
    };
    auto backend = [&](BackendChoice choice) {
      // Giving the same choice twice is allowed; only two different ones conflict.
      if (options.backend != BackendChoice::Automatic && options.backend != choice) {
        result.error = "options --window, --offscreen and --headless choose how to run: give one of them";
        return false;
      }
      options.backend = choice;
      return true;
    };
    std::string text;
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after --help, so a mistake in a later flag still sets the error.
      options.help = true;
    } else if (flag == "--headless") {
      if (!backend(BackendChoice::Headless)) return result;
    } else if (flag == "--stats") {
      options.stats = true;
    } else if (flag == "--autoplay") {
      options.autoplay = true;
    } else if (flag == "--window") {
      if (!backend(BackendChoice::Window)) return result;
    } else if (flag == "--offscreen") {
      if (!backend(BackendChoice::Offscreen)) return result;
    } else if (flag == "--screenshot") {
      if (!value(options.screenshot)) return result;
      // An empty argument ("") counts as a value above, but an empty name in the options means no
      // screenshot, so the flag would be silently ignored. The folder and language flags are
      // checked for the same reason.
      if (options.screenshot.empty()) {
        result.error = "option --screenshot needs a file name";
        return result;
      }
    } else if (flag == "--frames") {
      if (!value(text)) return result;
      int frames = 0;
      if (!ParsePositiveInt(text, frames)) {
        result.error = "option --frames needs a whole number of frames from 0 to 1000000000, not '" + text + "'";
        return result;
      }
      options.frames = frames;
    } else if (flag == "--data-dir") {
      if (!value(options.dataDir)) return result;
      if (options.dataDir.empty()) {
        result.error = "option --data-dir needs a folder";
        return result;
      }
    } else if (flag == "--language") {
      // The code itself is not compared with the supported languages here; only an empty one is
      // refused.
      if (!value(options.language)) return result;
      if (options.language.empty()) {
        result.error = "option --language needs a language code, such as fr";
        return result;
      }
    } else if (flag == "--minutes") {
      if (!value(text)) return result;
      double minutes = 0;
      if (!ParseMinutes(text, minutes)) {
        result.error = "option --minutes needs a number of minutes above 0 and at most a week, not '" + text + "'";
        return result;
      }
      options.minutes = minutes;
    } else if (flag == "--size") {
      if (!value(text)) return result;
      ScreenSize size;
      if (!ParseSize(text, size)) {
        result.error = "option --size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, such as 1080x1920, not '" +
                       text + "'";
        return result;
      }
      options.size = size;
    } else if (flag == "--verbose") {
      options.verbose = true;
    } else if (flag == "--seed") {
      if (!value(text)) return result;
      uint64_t seed = 0;
      if (!ParseSeed(text, seed)) {
        result.error = "option --seed needs a whole number from 0, not '" + text + "'";
        return result;
      }
      options.seed = seed;
    } else if (flag == "--watch-videos") {
      options.watchVideos = true;
    } else if (flag == "--watch") {
      options.watch = true;
    } else if (flag == "--ads") {
      if (!value(text)) return result;
      // The list of modes belongs to the ad service, while the message below spells them out, so a
      // new mode needs both changed.
      if (!Engine::LocalMediationSettings::IsKnownMode(text)) {
        result.error = "option --ads takes ready, slow or failing, not '" + text + "'";
        return result;
      }
      options.ads = text;
    } else {
      result.error = "unknown option '" + flag + "'";
      // "--frames=5": the value goes after a space.
      const size_t equals = flag.find('=');
      // Splits at the first equals sign, so "--frames=5" is answered with "write --frames 5".
      if (flag.rfind("--", 0) == 0 && equals != std::string::npos) {
        result.error += " (write " + flag.substr(0, equals) + " " + flag.substr(equals + 1) + ")";
      }
      return result;
    }
  }
  // These checks need the complete set of flags: "--minutes 5 --autoplay" is as good as the other
  // way round. Only the first conflict found is reported. An Automatic backend passes the headless
  // checks, since what it will turn into is not known here.
  if (options.minutes && !options.autoplay) {
    result.error = "option --minutes counts the bot's game time: use it with --autoplay";
  } else if (options.watch && options.backend == BackendChoice::Headless) {
    result.error = "option --watch shows the changes and their problems on screen: use it with --window or --offscreen, "
                   "not --headless";
  } else if (options.watchVideos && !options.autoplay) {
    result.error = "option --watch-videos tells the bot to watch videos: use it with --autoplay";
  } else if (options.stats && options.backend == BackendChoice::Headless) {
    result.error = "option --stats draws its text over the game: use it with --window or --offscreen, not --headless";
  } else if (!options.screenshot.empty() && options.backend == BackendChoice::Headless) {
    result.error = "option --screenshot draws a frame: use it with --window or --offscreen, not --headless";
  } else if (!options.screenshot.empty() && options.frames == 0) {
    result.error = "option --screenshot writes frame N of --frames N: N must be 1 or more";
  }
  return result;
}
