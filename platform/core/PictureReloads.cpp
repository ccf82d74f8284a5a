/*
 * Keeps a list of rereads between two calls: Start opens one, and SwapRead, called repeatedly,
 * passes the finished ones to the asset database and leaves the others listed.
 */
#include "platform/core/PictureReloads.h"

#include <algorithm>

#include "platform/core/AssetDatabase.h"

namespace Engine {

std::optional<ReloadOutcome> PictureReloads::Start(AssetDatabase& assets, const std::string& name) {
  // Comes before the reread, so an older read of the same name can never be swapped in after a
  // newer one, even if this start is refused.
  std::erase_if(reading_, [&](const Read& reading) { return reading.name == name; });
  PictureReread reread = assets.RereadPicture(name);
  if (reread.problem) return ReloadOutcome::Refused(*reread.problem);
  if (!reread.fresh) return ReloadOutcome{};
  // The loader of the runtime whose asset it is; read on the spot without one.
  PictureLoader* loader = PictureLoader::Of(*reread.fresh);
  // Without a loader the read finishes inside this call, and the next SwapRead picks it up. The
  // source is taken here because fresh is moved away below.
  std::shared_ptr<AsideRead> read =
      loader ? loader->ReadAside(reread.fresh->Source()) : LazyPictureLoader().ReadAside(reread.fresh->Source());
  reading_.push_back({name, std::move(reread.fresh), std::move(read), std::chrono::steady_clock::now()});
  return std::nullopt;
}

std::vector<PictureReloads::Swapped> PictureReloads::SwapRead(AssetDatabase& assets) {
  std::vector<Swapped> swapped;
  for (auto it = reading_.begin(); it != reading_.end();) {
    if (!it->read->Done()) {
      ++it;
      continue;
    }
    const ReloadOutcome outcome = assets.SwapPicture(it->name, it->fresh, it->read->Take());
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - it->started).count();
    swapped.push_back({it->name, outcome, milliseconds});
    it = reading_.erase(it);
  }
  return swapped;
}

}  // namespace Engine
