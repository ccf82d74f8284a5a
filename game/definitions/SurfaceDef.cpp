/*
 * Checks that a surface's wall and dirt textures have equal width and height.
 */
#include "game/definitions/SurfaceDef.h"

#include <string>

void SurfaceDef::Validate(Engine::AssetValidation& check) const {
  // With either picture absent there is nothing to compare, so no size problem is reported for
  // that surface.
  if (!surfaceSprite || !dirtSprite) return;
  const Engine::Texture2D& wall = *surfaceSprite->texture();
  const Engine::Texture2D& dirt = *dirtSprite->texture();
  check.Require(wall.width() == dirt.width() && wall.height() == dirt.height(), "dirtSprite",
                "must be the size of surfaceSprite (" + std::to_string(wall.width()) + " x " +
                    std::to_string(wall.height()) + "), not " + std::to_string(dirt.width()) + " x " +
                    std::to_string(dirt.height()));
}
