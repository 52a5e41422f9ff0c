/*
 * Keeps a texture, a source rectangle and a file name, and turns them into one textured quad when
 * drawn. The init methods and setSpriteFrame() go through useTexture(), which also resets the
 * content size, while setTexture(Texture*) swaps the picture under the existing layout.
 */
#include "engine/render/sprite.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace eng {
namespace {

// Without a texture the result is the empty rectangle, which gives a sprite of size 0.
Rect wholeOf(const Texture* t) {
    return t ? Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())) : Rect();
}

}  // namespace

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* s = make<Sprite>();
    s->initWithFile(file);
    return s;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* s = make<Sprite>();
    s->initWithFile(file, rect);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* s = make<Sprite>();
    s->initWithTexture(texture);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* s = make<Sprite>();
    s->initWithTexture(texture, rect);
    return s;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* s = make<Sprite>();
    s->setSpriteFrame(frame);
    return s;
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeEnabled(true);
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* t = TextureCache::instance().get(file);
    useTexture(t, wholeOf(t));
    // The requested name is kept even when the placeholder is shown, so fileName() still tells
    // which picture was asked for.
    file_ = file;
    return !t->isPlaceholder();
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* t = TextureCache::instance().get(file);
    // The given rectangle was meant for the missing picture and may lie outside the placeholder,
    // so it is dropped.
    useTexture(t, t->isPlaceholder() ? wholeOf(t) : rect);
    file_ = file;
    return !t->isPlaceholder();
}

bool Sprite::initWithTexture(Texture* texture) { return initWithTexture(texture, wholeOf(texture)); }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    useTexture(texture, texture ? rect : Rect());
    file_ = texture ? texture->filePath() : std::string();
    return texture && !texture->isPlaceholder();
}

void Sprite::useTexture(Texture* texture, const Rect& rect) {
    texture_ = texture;
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setTexture(const std::string& file) { initWithFile(file); }

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    file_ = texture ? texture->filePath() : std::string();
    // An empty rectangle means none was chosen yet. A content size set beforehand survives; only a
    // zero size is replaced.
    if (texture && rect_.empty()) {
        rect_ = wholeOf(texture);
        if (getContentSize() == Size()) setContentSize(rect_.size);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current picture in place rather than clearing it.
    if (!frame) return;
    useTexture(frame->getTexture(), frame->getRect());
    // The frame's own name wins; the texture's path is used only when that name is empty and there
    // is a texture.
    file_ = frame->fileName().empty() && frame->getTexture() ? frame->getTexture()->filePath() : frame->fileName();
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    if (!texture_) return;
    const Size size = getContentSize();
    TexturedQuad q;
    q.texture = texture_.get();
    q.source = rect_;
    // The quad is in local coordinates and state.world places it. Its size is the content size,
    // not that of rect_, so a 16x16 rectangle in a 32x32 box is drawn at double size.
    q.quad = Rect(0, 0, size.width, size.height);
    q.flipX = flipX_;
    q.flipY = flipY_;
    q.tint = state.color;
    q.opacity = state.opacity;
    canvas.drawTexture(state.world, q);
}

}  // namespace eng
