/*
 * Keeps one process-wide log state and passes each message to the console, an optional
 * size-limited file and the registered sinks. Write first drops what no output wants, then reduces
 * the message to a shape with its numbers blanked out and looks it up among those already printed.
 * A new shape is printed to console and file, a known one only raises its count, and sinks get the
 * entry either way. ReportRepeats later prints the counts and sets them back to zero.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include <unistd.h>

#include "platform/core/Files.h"

namespace Engine {

namespace {

struct SinkSlot {
  int id;
  Log::Sink sink;
  LogLevel minimum;
};

struct LogFile {
  std::FILE* handle = nullptr;
  std::string path;
  size_t maxBytes = 0;
  size_t bytes = 0;
  // Set through HoldFile; the handle stays open meanwhile, so Wanted still counts the file as an
  // output.
  bool held = false;
  long long leftOut = 0;  // lines not written while held

  // Empty, or why the file cannot be opened (a link or a named pipe at its name is refused).
  std::string Open() {
    try {
      const int fd = Files::OpenToAppend(path);
      handle = ::fdopen(fd, "a");
      if (!handle) {
        // The reason is copied before close, which may itself change errno.
        const std::string reason = std::strerror(errno);
        ::close(fd);
        return reason;
      }
    } catch (const IoError& error) {
      return error.what();
    }
    // An existing file's size counts towards the limit, so appending across runs cannot grow it
    // unnoticed.
    std::fseek(handle, 0, SEEK_END);
    const long at = std::ftell(handle);
    bytes = at > 0 ? static_cast<size_t>(at) : 0;
    return {};
  }
  void Close() {
    if (handle) std::fclose(handle);
    handle = nullptr;
  }
  void Print(const std::string& line) {
    if (!handle) return;
    if (held) {
      ++leftOut;
      return;
    }
    // With maxBytes 100 and 90 bytes written, a 10-byte line still fits, while a 20-byte one first
    // moves the file aside and then starts the new one at 20. A line longer than the limit goes
    // whole into an empty file, since moving an empty file would gain nothing.
    if (bytes > 0 && bytes + line.size() > maxBytes) {
      Close();
      std::rename(path.c_str(), (path + ".1").c_str());
      // When reopening fails the handle stays null, and later lines skip the file until SetFile
      // succeeds.
      if (!Open().empty()) return;
    }
    std::fputs(line.c_str(), handle);
    std::fflush(handle);  // a killed run keeps its last words
    bytes += line.size();
  }
};

// Distinct messages remembered; when full, those never repeated are forgotten.
constexpr size_t MaxCountedMessages = 1024;

// A message printed once, and how often it came again (the same or with other numbers).
struct Repeats {
  std::string first;
  long long count = 0;
  bool numbersVaried = false;
};

struct LogState {
  std::vector<SinkSlot> sinks;
  int nextId = 1;
  bool consoleEnabled = true;
  LogLevel consoleMinimum = LogLevel::Info;
  LogFile file;
  // Each printed message by level and shape (its text with every number as '#').
  std::map<std::pair<LogLevel, std::string>, Repeats> repeats;
};

LogState& State() {
  // Built on first use, so logging also works from the initialisers of other static objects.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

namespace {

void Print(LogState& state, LogLevel level, const std::string& line) {
  if (state.consoleEnabled && level >= state.consoleMinimum) std::fputs(line.c_str(), stderr);
  state.file.Print(line);
}

std::string Line(LogLevel level, const std::string& message) {
  return std::string("[") + LogLevelName(level) + "] " + message + "\n";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text with each number (digits, a decimal part) as '#': a message that differs only in its
// numbers, a time or a count that changes every frame, is the same message.
std::string Shape(const std::string& message) {
  std::string shape;
  shape.reserve(message.size());
  for (size_t i = 0; i < message.size();) {
    if (!IsDigit(message[i])) {
      shape += message[i++];
      continue;
    }
    while (i < message.size() && IsDigit(message[i])) ++i;
    // A point belongs to the number only when a digit follows: "took 12.5 ms" becomes "took # ms",
    // "step 3." becomes "step #.", and "1.2.3" becomes "#.#".
    if (i + 1 < message.size() && message[i] == '.' && IsDigit(message[i + 1])) {
      for (++i; i < message.size() && IsDigit(message[i]); ++i) {
      }
    }
    shape += '#';
  }
  return shape;
}

}  // namespace

bool Log::Wanted(LogLevel level) {
  const LogState& state = State();
  const bool sinkWants = std::any_of(state.sinks.begin(), state.sinks.end(),
                                     [level](const SinkSlot& slot) { return level >= slot.minimum; });
  return sinkWants || (state.consoleEnabled && level >= state.consoleMinimum) || state.file.handle != nullptr;
}

void Log::Write(LogLevel level, std::string message) {
  if (!Wanted(level)) return;
  LogState& state = State();
  const LogEntry entry{level, std::move(message)};
  const auto key = std::make_pair(level, Shape(entry.message));
  const auto seen = state.repeats.find(key);
  if (seen != state.repeats.end()) {
    ++seen->second.count;
    // Equal shapes with different texts mean that only the numbers changed; once set, the flag
    // stays until the next report.
    seen->second.numbersVaried |= seen->second.first != entry.message;
  } else {
    // Forgotten messages print again in full when they return. If every remembered one has
    // unreported repeats, nothing is freed and the new message is printed without being
    // remembered.
    if (state.repeats.size() >= MaxCountedMessages) {
      std::erase_if(state.repeats, [](const auto& counted) { return counted.second.count == 0; });
    }
    if (state.repeats.size() < MaxCountedMessages) state.repeats.emplace(key, Repeats{entry.message});
    Print(state, level, Line(level, entry.message));
  }
  // A sink may add or remove sinks; iterate over a copy.
  const std::vector<SinkSlot> sinks = state.sinks;
  for (const SinkSlot& slot : sinks) {
    if (level >= slot.minimum) slot.sink(entry);
  }
}

int Log::AddSink(Sink sink, LogLevel minimum) {
  LogState& state = State();
  // Ids only count up and are not reused, so a stale id cannot remove a later sink.
  const int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink), minimum});
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkSlot& slot) { return slot.id == id; });
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }
void Log::SetConsoleMinimumLevel(LogLevel level) { State().consoleMinimum = level; }

bool Log::SetFile(const std::string& path, size_t maxBytes) {
  LogFile& file = State().file;
  file.Close();
  file.path = path;
  file.maxBytes = maxBytes;
  // A folder that cannot be made shows up as the failure to open the file just below.
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  const std::string problem = file.Open();
  if (problem.empty()) return true;
  Warning("No log file: {0}", problem);
  return false;
}

void Log::CloseFile() { State().file.Close(); }

void Log::HoldFile(bool held) {
  LogFile& file = State().file;
  if (file.held == held) return;
  // Cleared before the summary line is printed, or Print would count that line as left out too.
  file.held = held;
  if (held || file.leftOut == 0) return;
  file.Print(Line(LogLevel::Warning, std::to_string(file.leftOut) + " lines were left out of this log while the disk was full"));
  file.leftOut = 0;
}

void Log::ReportRepeats() {
  LogState& state = State();
  for (auto& [key, repeats] : state.repeats) {
    if (repeats.count == 0) continue;
    const std::string how = repeats.numbersVaried ? " more times, with other numbers: " : " more times: ";
    // Goes straight to Print, so sinks, which already had every repeat, don't see the summary and
    // it is not counted as a message itself. The entry stays remembered: later repeats are counted
    // from zero again, not printed.
    Print(state, key.first, Line(key.first, "repeated " + std::to_string(repeats.count) + how + repeats.first));
    repeats.count = 0;
    repeats.numbersVaried = false;
  }
}

// The sink holds this object's address, which is why a capture can't be copied and must unregister
// before its entries go.
LogCapture::LogCapture() : sinkId_(Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> out;
  for (const LogEntry& entry : entries_) out.push_back(entry.message);
  return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogEntry& entry : entries_) {
    if (entry.level == level) out.push_back(entry.message);
  }
  return out;
}

bool LogCapture::Contains(std::string_view message) const {
  for (const LogEntry& entry : entries_) {
    if (entry.message == message) return true;
  }
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
  for (const LogEntry& entry : entries_) {
    if (entry.level == level && entry.message == message) return true;
  }
  return false;
}

}  // namespace Engine
