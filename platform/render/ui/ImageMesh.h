#pragma once
// The triangles of an interface image: its picture whole, nine-sliced by the sprite's borders, or
// filled horizontally, vertically or radially (a fan around the centre) up to its fill amount.
#include "platform/core/Image.h"
#include "platform/core/ui/Affine2.h"
#include "platform/render/ui/SpriteAtlas.h"
#include "platform/render/ui/UiMesh.h"

namespace Engine {

// rect: the image's rectangle in its own units; toScreen places those units on the screen. With
// opaqueParts, the parts through which nothing behind shows (an opaque colour over opaque texels)
// go there instead of into mesh.
void AddImageMesh(UiMesh& mesh, const Image& image, const Rect& rect, const Affine2& toScreen, Color32 color,
                  const TextureRegion& region, UiMesh* opaqueParts = nullptr);

}  // namespace Engine
