/*
 * Puts changed asset files in play and tells the player of it. A frame's Update first swaps in
 * pictures whose pixels have been read, then hands the watcher's files to Reload; both ways end in
 * Report. Report keeps two records, the files that cannot be taken and the latest reloads, and
 * passes them on to the log, the console and the banner. A picture takes two steps: Reload starts
 * its read, and a later Update swaps it in and reports it.
 */
#include "app/LiveAssets.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/DebugPanelView.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/UtcClock.h"

namespace {

// Problems name files as the designer sees them in the assets folder.
Engine::FileProblem UnderAssets(const Engine::AssetDatabase& assets, Engine::FileProblem problem) {
  // The slash belongs to the prefix, so a neighbouring folder whose name merely starts like the
  // root keeps its full path.
  const std::string root = assets.Root() + "/";
  if (problem.file.rfind(root, 0) == 0) problem.file.erase(0, root.size());
  return problem;
}

}  // namespace

void LiveAssets::Update() {
  if (!app) return;
  // Comes before the watcher check, so a picture asked for through Reload still arrives when there
  // is no watcher.
  if (pictures_.Reading()) {
    for (const Engine::PictureReloads::Swapped& swapped : pictures_.SwapRead(scene().runtime().assets())) {
      Report("pictures/" + swapped.name + ".png", AssetReload::Swapped(scene(), swapped), swapped.milliseconds);
    }
  }
  if (!watcher) return;
  Engine::FileChanges changes = watcher->TakeChanges();
  if (changes.Empty()) return;
  // Said on the console; the log file keeps them too.
  for (const std::string& problem : changes.problems) {
    Engine::Log::Info("{0}", problem);
    Say("watch: " + problem);
  }
  for (const std::string& file : changes.files) Reload(file);
}

void LiveAssets::Reload(const std::string& file) {
  const auto start = std::chrono::steady_clock::now();
  const AssetReload::Outcome outcome = AssetReload::Apply(scene(), *app, pictures_, file);
  // Nothing to tell yet: Update reports the picture once it is swapped in, with the time its read
  // took.
  if (outcome.reading) return;
  Report(file, outcome, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void LiveAssets::Report(const std::string& file, const AssetReload::Outcome& outcome, double milliseconds) {
  if (outcome.problem) {
    const Engine::FileProblem problem = UnderAssets(runtime().assets(), *outcome.problem);
    const auto known = problems_.find(file);
    // Saving a file again with the same problem is not said twice; a different problem in it is.
    if (known == problems_.end() || !(known->second == problem)) {
      Engine::Log::Info("{0}; the previous version stays in play", problem.Describe());
      Say("watch: " + problem.Describe() + "; the previous version stays in play");
    }
    problems_.insert_or_assign(file, problem);
    ShowProblems();
    return;
  }
  // Any outcome without a problem clears the file's entry, even one that took nothing. The banner
  // is redrawn only if there was an entry.
  const bool mended = problems_.erase(file) > 0;
  if (mended) ShowProblems();
  if (!outcome.note.empty()) Say("watch: " + file + ": " + outcome.note);
  if (!outcome.taken) return;
  reloads_.push_back({file, TimeOfDay(), milliseconds});
  // With eight kept, the ninth reload drops the oldest, at the front.
  if (reloads_.size() > ReloadsKept) reloads_.erase(reloads_.begin());
  char spent[32];
  std::snprintf(spent, sizeof spent, "%.1f", milliseconds);
  Engine::Log::Info("Reloaded {0} in {1} ms", file, std::string(spent));
  Say("watch: " + reloads_.back().time + " reloaded " + file + " (" + spent + " ms)");
  if (banner) {
    // A kept list is refilled and stays; otherwise the list is shown with a fresh time limit.
    if (banner->KeepsReloads()) {
      banner->KeepReloads(true, ReloadLines());
    } else {
      banner->ShowReloads(ReloadLines());
    }
  }
}

void LiveAssets::ToggleReloadList() {
  if (banner) banner->KeepReloads(!banner->KeepsReloads(), ReloadLines());
}

void LiveAssets::Say(const std::string& line) const {
  if (say) say(line);
}

void LiveAssets::ShowProblems() const {
  if (!banner) return;
  std::vector<std::string> lines;
  // The map gives the lines in order of file name; with no problems left the empty list hides the
  // strip.
  for (const auto& [file, problem] : problems_) lines.push_back(problem.Describe());
  banner->ShowProblems(lines);
}

std::vector<std::string> LiveAssets::ReloadLines() const {
  std::vector<std::string> lines;
  // The banner hides an empty list, so this line gives the debug panel's key something to show.
  if (reloads_.empty()) lines.push_back("No file reloaded yet: save one under assets/");
  // The newest first.
  for (auto it = reloads_.rbegin(); it != reloads_.rend(); ++it) lines.push_back(it->time + "  reloaded " + it->file);
  return lines;
}

std::string LiveAssets::TimeOfDay() const {
  const int64_t ticks = scene().runtime().utcClock().NowTicks();
  // Ticks are counted from the Unix epoch and cut to whole seconds before the change to local
  // time.
  const std::time_t seconds =
      static_cast<std::time_t>((ticks - Engine::UtcClock::UnixEpochTicks) / Engine::UtcClock::TicksPerSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

LiveAssets& LiveAssets::Add(Engine::Scene& scene, AppController& app, std::shared_ptr<Engine::FileWatcher> watcher,
                            std::function<void(const std::string&)> say) {
  LiveAssets& live = scene.CreateObject("LiveAssets").AddComponent<LiveAssets>();
  live.watcher = std::move(watcher);
  live.app = &app;
  live.banner = &ReloadBanner::Build(scene);
  live.say = std::move(say);
  // The button holds a Ref rather than a plain pointer, so a press after this component is gone
  // does nothing.
  Engine::Ref<LiveAssets> self(&live);
  DebugPanelView::AddButton(scene, "Reloaded files", [self] {
    if (self) self->ToggleReloadList();
  });
  return live;
}
