#include "platform/backends/web/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace Engine {

namespace {

// A sync of the record takes milliseconds; one that has not answered by then never will.
constexpr double SyncAnswerSeconds = 8;

// clang-format off
// The folder is read from the storage once this tab is the one that plays (the page may first ask
// whether another tab has the game).
EM_JS(void, MountStorage, (const char* folder), {
  Module.spotlessStorage = {ready: false, syncing: false, again: false, syncs: 0, failures: 0, attempt: 0};
  FS.mount(IDBFS, {}, UTF8ToString(folder));
  var load = function() {
    FS.syncfs(true, function(error) {
      if (error) console.error("The browser's storage could not be read (" + error + "): the game starts afresh");
      Module.spotlessStorage.ready = true;
    });
  };
  if (Module.whenPlaying) Module.whenPlaying(load); else load();
});

EM_JS(int, StorageReady, (), { return Module.spotlessStorage && Module.spotlessStorage.ready ? 1 : 0; });

EM_JS(int, StorageSyncs, (), { return Module.spotlessStorage ? Module.spotlessStorage.syncs : 0; });

// A failed sync is told to the page (which shows it until one succeeds) and tried again after
// 1, 2, 4 ... up to 30 s. A storage that never answers counts as failed: a full one may not.
// Nothing is sent once another tab plays the game.
EM_JS(void, SyncStorage, (double answerSeconds), {
  var storage = Module.spotlessStorage;
  if (!storage || !storage.ready || Module.spotlessElsewhere) return;
  if (storage.syncing) { storage.again = true; return; }
  storage.syncing = true;
  var run = function() {
    if (Module.spotlessElsewhere) { storage.syncing = false; return; }
    var attempt = ++storage.attempt;
    var watchdog;
    var finished = function(error) {
      // The late answer of a sync given up on.
      if (attempt !== storage.attempt) return;
      ++storage.attempt;
      clearTimeout(watchdog);
      if (error) {
        storage.failures++;
        var pause = Math.min(30, Math.pow(2, storage.failures - 1));
        var why = String(error.name || error);
        console.error("The game could not be saved in the browser's storage (" + why + "); trying again in " + pause + " s");
        if (Module.onSaveFailed) Module.onSaveFailed(why);
        setTimeout(run, pause * 1000);
        return;
      }
      storage.failures = 0;
      storage.syncs++;
      if (Module.onSaved) Module.onSaved();
      if (storage.again) { storage.again = false; run(); } else { storage.syncing = false; }
    };
    watchdog = setTimeout(function() { finished("no answer within " + answerSeconds + " s"); }, answerSeconds * 1000);
    try {
      FS.syncfs(false, function(error) { finished(error); });
    } catch (error) {
      finished(error);
    }
  };
  run();
});
// clang-format on

}  // namespace

void WebStorage::Mount(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error("The data folder {0} could not be made: {1}", folder, error.message());
  MountStorage(folder.c_str());
}

bool WebStorage::Ready() { return StorageReady() != 0; }

void WebStorage::Sync() { SyncStorage(SyncAnswerSeconds); }

int WebStorage::Syncs() { return StorageSyncs(); }

void WebFileWriter::Write(const std::string& path, std::string text) {
  files_.Write(path, std::move(text));
  written_ = true;
}

void WebFileWriter::Append(const std::string& path, std::string text, size_t maxBytes) {
  files_.Append(path, std::move(text), maxBytes);
  written_ = true;
}

// Only starts the sync and returns before the browser has stored anything.
void WebFileWriter::Flush() {
  written_ = false;
  WebStorage::Sync();
}

void WebFileWriter::SyncIfWritten() {
  if (written_) Flush();
}

}  // namespace Engine
