#pragma once
// The engine log: four levels, pluggable sinks (stderr by default; tests read a LogCapture), and
// optionally a bounded file. The console and the file print a message once: its repeats, also those
// that differ only in their numbers, are only counted, and ReportRepeats says how many there were.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    if (Wanted(LogLevel::Info)) Write(LogLevel::Info, Format(format, args...));
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    if (Wanted(LogLevel::Warning)) Write(LogLevel::Warning, Format(format, args...));
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    if (Wanted(LogLevel::Error)) Write(LogLevel::Error, Format(format, args...));
  }
  template <class... Args>
  static void Exception(std::string_view format, const Args&... args) {
    if (Wanted(LogLevel::Exception)) Write(LogLevel::Exception, Format(format, args...));
  }

  // Writes the text as it is (no placeholder expansion).
  static void Write(LogLevel level, std::string message);
  // Whether a line of this level goes anywhere (a sink taking it, the console, the file). A line nobody
  // takes is neither formatted nor counted: the simulator plays silent and would spend a tenth of
  // its time writing the vibrations into text.
  static bool Wanted(LogLevel level);

  // The sink gets the lines of this level and above.
  static int AddSink(Sink sink, LogLevel minimum = LogLevel::Info);
  static void RemoveSink(int id);
  // Whether the default stderr sink prints; the app silences it for quiet runs, tests keep it off.
  static void SetConsoleEnabled(bool enabled);
  static void SetConsoleMinimumLevel(LogLevel level);
  // Every level also goes to the file at path (its folder made when missing). Past maxBytes the
  // file is moved to "<path>.1", replacing the one before, and started afresh. False, saying why
  // on the console, when it cannot be opened (a link, a folder or a named pipe at path is refused).
  static bool SetFile(const std::string& path, size_t maxBytes);
  static void CloseFile();
  // While held, lines do not go to the file (the disk is full and the record comes first); the
  // release writes how many were left out.
  static void HoldFile(bool held);
  // One line per message whose repeats the console and file left out, with their number.
  static void ReportRepeats();
};

// Collects every entry written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::vector<std::string> Messages() const;
  std::vector<std::string> Messages(LogLevel level) const;
  bool Contains(std::string_view message) const;
  bool Contains(LogLevel level, std::string_view message) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sinkId_;
};

}  // namespace Engine
