/*
 * Passes a present sprite through, otherwise loads the placeholder and remembers which names were
 * logged.
 */
#include "game/screens/MissingPicture.h"

#include <set>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace MissingPicture {

std::shared_ptr<const Engine::Sprite> OrPlaceholder(Engine::AssetDatabase& assets,
                                                    const std::shared_ptr<const Engine::Sprite>& sprite,
                                                    const std::string& what) {
  if (sprite) return sprite;
  // Per thread, like the game that shows it.
  static thread_local std::set<std::string> named;
  // insert reports true just for a name new to the set, so repeated calls stay quiet.
  if (named.insert(what).second) Engine::Log::Error("{0} has no picture; a placeholder is shown", what);
  return assets.LoadSprite(PlaceholderName);
}

}  // namespace MissingPicture
