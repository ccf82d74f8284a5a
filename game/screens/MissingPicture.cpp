/*
 * Swaps an absent sprite for a shared placeholder.
 */
#include "game/screens/MissingPicture.h"

#include <set>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace MissingPicture {

std::shared_ptr<const Engine::Sprite> OrPlaceholder(const std::shared_ptr<const Engine::Sprite>& sprite,
                                                    const std::string& what) {
  if (sprite) return sprite;
  static std::set<std::string> named;
  // The insert succeeds only for a name not seen before, which limits the log to one entry per
  // name.
  if (named.insert(what).second) Engine::Log::Error("{0} has no picture; a placeholder is shown", what);
  // Loaded on the first miss, then reused.
  static const std::shared_ptr<const Engine::Sprite> placeholder = Engine::AssetDatabase::LoadSprite(PlaceholderName);
  return placeholder;
}

}  // namespace MissingPicture
