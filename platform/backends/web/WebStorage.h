#pragma once
// Saves in the browser's persistent storage (IndexedDB through emscripten's IDBFS): the data folder
// is mounted from it and loaded before the game starts; the game writes files there the usual way
// (same names and format, aside and renamed over), and each frame that wrote something sends the
// folder back to the storage, one sync at a time. A sync that fails is retried, and the page shows
// a notice until one succeeds; once another tab plays the game, nothing is sent from this one.
#include <string>

#include "platform/core/FileWriter.h"

namespace Engine {

struct WebStorage {
  // Mounts folder (created when missing) and loads what the browser kept of it, once this tab is
  // the one that plays.
  static void Mount(const std::string& folder);
  // True once the load has finished (a failed one logs and starts empty).
  static bool Ready();
  // Starts sending the folder to the storage; one asked during a sync runs right after it.
  static void Sync();
  // Syncs finished so far (the page reads it too, as spotlessStorage.syncs).
  static int Syncs();
};

// Writes at once in memory, then syncs the storage at the end of the frame that wrote.
class WebFileWriter : public FileWriter {
 public:
  void Write(const std::string& path, std::string text) override;
  void Append(const std::string& path, std::string text, size_t maxBytes) override;
  void Flush() override;
  std::string Failure(const std::string& path) override { return files_.Failure(path); }
  // Called once a frame: syncs when something was written since the last call.
  void SyncIfWritten();

 private:
  SynchronousFileWriter files_;
  bool written_ = false;
};

}  // namespace Engine
