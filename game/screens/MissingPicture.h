#pragma once
// The placeholder shown where a sticker picture or a city thumbnail is missing; each missing one
// is named in the log once.
#include <memory>
#include <string>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Sprite.h"

namespace MissingPicture {

inline constexpr const char* PlaceholderName = "ui_missing";

// `sprite` when it is there, else the placeholder (after one error naming `what`).
std::shared_ptr<const Engine::Sprite> OrPlaceholder(Engine::AssetDatabase& assets,
                                                    const std::shared_ptr<const Engine::Sprite>& sprite,
                                                    const std::string& what);

}  // namespace MissingPicture
