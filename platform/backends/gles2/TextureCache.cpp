#include "platform/backends/gles2/TextureCache.h"

#include <cstring>

#include "platform/core/PictureLoader.h"

namespace Engine {

namespace {

GLenum FormatOf(const Texture2D& texture) { return texture.format() == TextureFormat::Alpha8 ? GL_ALPHA : GL_RGBA; }

// Eight bytes at a time: two texels whose alpha bytes must both be full.
bool AllOpaque(const Texture2D& texture) {
  if (texture.format() != TextureFormat::RGBA32) return false;
  constexpr uint64_t Alphas = 0xFF000000FF000000ull;
  const uint8_t* pixels = texture.data();
  const size_t size = texture.ByteSize();
  size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, pixels + at, 8);
    if ((word & Alphas) != Alphas) return false;
  }
  for (at += 3; at < size; at += 4) {
    if (pixels[at] != 255) return false;
  }
  return true;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
}

void TextureCache::NewFrame() {
  ++frame_;
  uploadedBytes_ = 0;
  uploads_ = 0;
  std::erase_if(entries_, [this](auto& item) {
    const Entry& entry = item.second;
    const std::shared_ptr<Texture2D> texture = entry.texture.lock();
    const bool unused = !texture || (texture->Source() && frame_ - entry.frame > keepFrames_);
    if (!unused) return false;
    glDeleteTextures(1, &entry.id);
    // A picture hinted at while its copy was here is read again before it is drawn, in its
    // hint's place: hints that came after it are still read first.
    if (const uint64_t order = texture ? texture->DropCopy() : 0) {
      if (PictureLoader* loader = PictureLoader::Of(*texture)) loader->Hint(texture, order);
    }
    return true;
  });
}

GLuint TextureCache::Find(const Texture2D& texture) const {
  const auto found = entries_.find(&texture);
  return found == entries_.end() ? 0 : found->second.id;
}

GLuint TextureCache::Bind(const std::shared_ptr<Texture2D>& texture) {
  auto found = entries_.find(texture.get());
  // A freed texture's address may come back for a new one: its weak pointer tells them apart.
  if (found != entries_.end() && found->second.texture.lock() != texture) {
    glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    Entry entry;
    entry.texture = texture;
    glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->TakeChangedRects();
    UploadWhole(*texture, entry);
    // A picture never changes: its GPU copy is enough, and its file can give the pixels again.
    if (texture->Source()) texture->ReleasePixels();
    entry.frame = frame_;
    return entries_.emplace(texture.get(), std::move(entry)).first->second.id;
  }
  Entry& entry = found->second;
  glBindTexture(GL_TEXTURE_2D, entry.id);
  if (entry.frame != frame_) {
    entry.frame = frame_;
    for (const RectInt& changed : texture->TakeChangedRects()) UploadRect(*texture, changed, entry);
  }
  return entry.id;
}

bool TextureCache::Opaque(const Texture2D& texture) const {
  const auto found = entries_.find(&texture);
  return found != entries_.end() && found->second.opaque;
}

const AlphaTiles* TextureCache::Tiles(const Texture2D& texture) const {
  const auto found = entries_.find(&texture);
  return found == entries_.end() ? nullptr : found->second.tiles.get();
}

void TextureCache::UploadWhole(Texture2D& texture, Entry& entry) {
  entry.opaque = AllOpaque(texture);
  // A run-time mask keeps its pixels: its tiles follow its changes.
  if (texture.format() == TextureFormat::Alpha8 && !texture.Source()) {
    if (!entry.tiles) entry.tiles = std::make_unique<AlphaTiles>();
    entry.tiles->Rebuild(texture);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = FormatOf(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texture.width(), texture.height(), 0, format,
               GL_UNSIGNED_BYTE, texture.data());
  uploadedBytes_ += texture.ByteSize();
  ++uploads_;
}

void TextureCache::UploadRect(Texture2D& texture, RectInt rect, Entry& entry) {
  entry.opaque = false;
  if (entry.tiles) entry.tiles->Update(texture, rect);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = FormatOf(texture);
  const size_t pixelBytes = static_cast<size_t>(texture.BytesPerPixel());
  const size_t rowBytes = static_cast<size_t>(texture.width()) * pixelBytes;
  const uint8_t* source = texture.data() + static_cast<size_t>(rect.y) * rowBytes;
  if (rect.width != texture.width()) {
    // No row length in this API: gather the rectangle's rows side by side first.
    const size_t rectRowBytes = static_cast<size_t>(rect.width) * pixelBytes;
    scratch_.resize(rectRowBytes * static_cast<size_t>(rect.height));
    for (int row = 0; row < rect.height; ++row) {
      std::memcpy(scratch_.data() + static_cast<size_t>(row) * rectRowBytes,
                  source + static_cast<size_t>(row) * rowBytes + static_cast<size_t>(rect.x) * pixelBytes, rectRowBytes);
    }
    source = scratch_.data();
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, format, GL_UNSIGNED_BYTE, source);
  uploadedBytes_ += static_cast<uint64_t>(rect.width) * static_cast<uint64_t>(rect.height) * pixelBytes;
  ++uploads_;
}

}  // namespace Engine
