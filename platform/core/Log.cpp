/*
 * Sends each message two ways: registered sinks receive every write, while the console and file
 * skip a level and text still remembered in the repeats map. Write counts such repeats, and
 * ReportRepeats prints the counts and resets them. All calls share one state without a lock, so
 * they must not overlap between threads. LogCapture is itself a sink, registered for exactly as
 * long as it lives.
 */
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

namespace Engine {

namespace {

struct SinkSlot {
  int id;
  Log::Sink sink;
};

struct LogFile {
  std::FILE* handle = nullptr;
  std::string path;
  size_t maxBytes = 0;
  size_t bytes = 0;

  bool Open() {
    handle = std::fopen(path.c_str(), "a");
    if (!handle) return false;
    // Moves to the end so that ftell counts what the file already held, and the size limit covers
    // earlier runs too.
    std::fseek(handle, 0, SEEK_END);
    const long at = std::ftell(handle);
    bytes = at > 0 ? static_cast<size_t>(at) : 0;
    return true;
  }
  void Close() {
    if (handle) std::fclose(handle);
    handle = nullptr;
  }
  void Print(const std::string& line) {
    if (!handle) return;
    // Checked before writing: with maxBytes 100 and 90 bytes written, a 20-byte line moves the
    // file away and starts the new one. An empty file is not moved, so a single line longer than
    // the limit is still written whole.
    if (bytes > 0 && bytes + line.size() > maxBytes) {
      Close();
      std::rename(path.c_str(), (path + ".1").c_str());
      // After a failed reopen the handle is null, so later lines skip the file until SetFile opens
      // one.
      if (!Open()) return;
    }
    std::fputs(line.c_str(), handle);
    std::fflush(handle);  // a killed run keeps its last words
    bytes += line.size();
  }
};

// Distinct messages remembered; when full, those never repeated are forgotten (a message with a
// changing number in it is new every time and would crowd out the ones repeated every frame).
constexpr size_t MaxCountedMessages = 1024;

struct LogState {
  std::vector<SinkSlot> sinks;
  int nextId = 1;
  bool consoleEnabled = true;
  LogLevel consoleMinimum = LogLevel::Info;
  LogFile file;
  // Times each printed message came again, by level and text.
  std::map<std::pair<LogLevel, std::string>, long long> repeats;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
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

}  // namespace

void Log::Write(LogLevel level, std::string message) {
  LogState& state = State();
  const LogEntry entry{level, std::move(message)};
  const auto key = std::make_pair(level, entry.message);
  const auto seen = state.repeats.find(key);
  if (seen != state.repeats.end()) {
    ++seen->second;
  } else {
    if (state.repeats.size() >= MaxCountedMessages) {
      // A forgotten message counts as new and is printed again the next time it comes.
      std::erase_if(state.repeats, [](const auto& counted) { return counted.second == 0; });
    }
    // If all 1024 entries have repeats, nothing was erased; the new message is then printed each
    // time without being remembered.
    if (state.repeats.size() < MaxCountedMessages) state.repeats.emplace(key, 0);
    Print(state, level, Line(level, entry.message));
  }
  // A sink may add or remove sinks; iterate over a copy.
  const std::vector<SinkSlot> sinks = state.sinks;
  // Because of the copy, a sink removed during this loop is still called for this entry, and one
  // added waits for the next.
  for (const SinkSlot& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  // Ids only grow, so removing an old id again cannot hit a newer sink.
  const int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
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
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (file.Open()) return true;
  // The file handle is null here, so this warning goes to the console and sinks only.
  Warning("No log file: cannot open '{0}': {1}", path, std::strerror(errno));
  return false;
}

void Log::CloseFile() { State().file.Close(); }

void Log::ReportRepeats() {
  LogState& state = State();
  for (auto& [key, count] : state.repeats) {
    if (count == 0) continue;
    Print(state, key.first, Line(key.first, "repeated " + std::to_string(count) + " more times: " + key.second));
    // The entry stays, so the message is still known, but at zero it may be forgotten when the map
    // fills.
    count = 0;
  }
}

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
