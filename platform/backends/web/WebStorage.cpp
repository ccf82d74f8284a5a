#include "platform/backends/web/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace Engine {

namespace {

// clang-format off
EM_JS(void, MountStorage, (const char* folder), {
  Module.spotlessStorage = {ready: false, syncing: false, again: false, syncs: 0};
  FS.mount(IDBFS, {}, UTF8ToString(folder));
  FS.syncfs(true, function(error) {
    if (error) console.error("The browser's storage could not be read (" + error + "): the game starts afresh");
    Module.spotlessStorage.ready = true;
  });
});

EM_JS(int, StorageReady, (), { return Module.spotlessStorage && Module.spotlessStorage.ready ? 1 : 0; });

EM_JS(int, StorageSyncs, (), { return Module.spotlessStorage ? Module.spotlessStorage.syncs : 0; });

EM_JS(void, SyncStorage, (), {
  var storage = Module.spotlessStorage;
  if (!storage || !storage.ready) return;
  if (storage.syncing) { storage.again = true; return; }
  storage.syncing = true;
  var run = function() {
    FS.syncfs(false, function(error) {
      if (error) console.error("The game could not be saved in the browser's storage: " + error);
      storage.syncs++;
      if (storage.again) { storage.again = false; run(); } else { storage.syncing = false; }
    });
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

void WebStorage::Sync() { SyncStorage(); }

int WebStorage::Syncs() { return StorageSyncs(); }

void WebFileWriter::Write(const std::string& path, std::string text) {
  files_.Write(path, std::move(text));
  written_ = true;
}

void WebFileWriter::Append(const std::string& path, std::string text, size_t maxBytes) {
  files_.Append(path, std::move(text), maxBytes);
  written_ = true;
}

void WebFileWriter::Flush() {
  written_ = false;
  WebStorage::Sync();
}

void WebFileWriter::SyncIfWritten() {
  if (written_) Flush();
}

}  // namespace Engine
