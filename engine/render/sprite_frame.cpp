/*
 * Pairs a texture with a rectangle: each factory ends in the two-argument createWithTexture(), and
 * the file-based ones record the name afterwards.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture_cache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture* t = TextureCache::instance().get(file);
    SpriteFrame* f = createWithTexture(t);
    f->file_ = file;
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture* t = TextureCache::instance().get(file);
    // A rectangle meant for the real picture could lie outside the placeholder, so (100, 40, 50,
    // 50) on a missing file becomes (0, 0, 32, 32).
    SpriteFrame* f = createWithTexture(t, t->isPlaceholder() ? Rect(0, 0, t->width(), t->height()) : rect);
    f->file_ = file;
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    // A null texture gets a default rectangle instead of being dereferenced.
    const Rect whole = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                               : Rect();
    return createWithTexture(texture, whole);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    auto* f = make<SpriteFrame>();
    f->texture_ = texture;
    f->rect_ = rect;
    return f;
}

}  // namespace eng
