#pragma once
// A game watching its assets folder (--watch): at the start of a frame, each file the watcher
// handed over is read again and put in play; one that cannot be taken keeps its previous version
// and is named on the banner until it is mended. The files reloaded last, with the time, go to
// the console as they come and to the banner for a moment, and stay there while the debug panel's
// key says so.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetReload.h"
#include "app/ReloadBanner.h"
#include "game/meta/AppController.h"
#include "platform/core/Component.h"
#include "platform/core/FileProblem.h"
#include "platform/core/FileWatcher.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class LiveAssets final : public Engine::ComponentT<LiveAssets> {
 public:
  struct Reloaded {
    std::string file;  // under the assets folder
    std::string time;  // of day, "14:02:31"
    double milliseconds = 0;
  };
  static constexpr size_t ReloadsKept = 8;

  // Shared: a component is copied whole.
  std::shared_ptr<Engine::FileWatcher> watcher;
  Engine::Ref<AppController> app;
  Engine::Ref<ReloadBanner> banner;
  // A line for the console; none keeps quiet.
  std::function<void(const std::string&)> say;

  // Reads the file (under the assets folder) again now; what the watcher hands over goes here. A
  // picture's pixels are read aside: it is swapped in by the first frame after its read is done.
  void Reload(const std::string& file);
  // A picture's pixels are being read.
  bool ReadingPictures() const { return pictures_.Reading(); }
  // Oldest first.
  const std::vector<Reloaded>& Reloads() const { return reloads_; }
  // By file, what keeps each from being taken.
  const std::map<std::string, Engine::FileProblem>& Problems() const { return problems_; }
  // The debug panel's key: the list of reloads kept on the banner, or sent away.
  void ToggleReloadList();

  // The watcher's files reloaded in the scene, with the banner and the debug panel's key.
  static LiveAssets& Add(Engine::Scene& scene, AppController& app, std::shared_ptr<Engine::FileWatcher> watcher,
                         std::function<void(const std::string&)> say);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(app);
    visit(banner);
  }

 protected:
  void Update() override;

 private:
  void Report(const std::string& file, const AssetReload::Outcome& outcome, double milliseconds);
  void Say(const std::string& line) const;
  void ShowProblems() const;
  std::vector<std::string> ReloadLines() const;
  std::string TimeOfDay() const;

  Engine::PictureReloads pictures_;
  std::vector<Reloaded> reloads_;
  std::map<std::string, Engine::FileProblem> problems_;
};
