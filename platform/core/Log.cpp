#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine {

namespace {

struct SinkSlot {
  int id;
  Log::Sink sink;
};

struct LogState {
  std::vector<SinkSlot> sinks;
  int nextId = 1;
  bool consoleEnabled = true;
  LogLevel consoleMinimum = LogLevel::Info;
};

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

void Log::Write(LogLevel level, std::string message) {
  LogState& state = State();
  const LogEntry entry{level, std::move(message)};
  if (state.consoleEnabled && level >= state.consoleMinimum) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.message.c_str());
  }
  // A sink may add or remove sinks; iterate over a copy.
  const std::vector<SinkSlot> sinks = state.sinks;
  for (const SinkSlot& slot : sinks) slot.sink(entry);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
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
