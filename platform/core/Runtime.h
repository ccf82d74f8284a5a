#pragma once
// The services one run of the engine uses: where its files go, its clock, its analytics... Each
// has a default; an entry point (the drawn run, the headless run, the browser page, a simulated
// player) builds one runtime, puts its backend's services in, and hands it to its scene. Two
// runtimes share nothing, so two games can run side by side in one process.
#include <memory>
#include <string>

namespace Engine {

class Analytics;
class FileWriter;
class Preferences;
class UtcClock;

class Runtime {
 public:
  Runtime();
  // The last writes are on the disk before the services go.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The per-user folder of the record, preferences and logs (DataFolder::DefaultPath() unless set).
  const std::string& dataFolder() const { return dataFolder_; }
  void SetDataFolder(std::string path);

  FileWriter& fileWriter() const { return *fileWriter_; }
  // The writer in place is flushed first; nullptr puts the synchronous one back.
  void SetFileWriter(std::shared_ptr<FileWriter> writer);

  Preferences& preferences() const { return *preferences_; }

  UtcClock& utcClock() const { return *utcClock_; }
  // nullptr puts the system clock back.
  void SetUtcClock(std::shared_ptr<UtcClock> clock);

  Analytics& analytics() const { return *analytics_; }
  // nullptr puts the file of the data folder back.
  void SetAnalytics(std::shared_ptr<Analytics> analytics);

 private:
  std::string dataFolder_;
  std::shared_ptr<FileWriter> fileWriter_;
  std::unique_ptr<Preferences> preferences_;
  std::shared_ptr<UtcClock> utcClock_;
  std::shared_ptr<Analytics> analytics_;
};

}  // namespace Engine
