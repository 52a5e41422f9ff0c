// Sprite: a node that shows a rectangle of a texture stretched over its content box.
//
// Defaults: anchor (0.5, 0.5), cascading on (a sprite is a widget), no flips. The texture
// rectangle is in texture pixels with the origin at the top-left of the picture.
//
// - create(file): the picture through the TextureCache; texture rectangle = whole picture;
//   content size = picture size. A missing picture logs "missing picture: NAME" and shows the
//   32x32 placeholder (content size 32x32); create() never answers null.
// - create(file, rect): that rectangle of the picture; content size = rect size (a missing
//   picture: the whole placeholder).
// - create(): no texture, size 0, draws nothing.
// - createWithTexture(texture[, rect]) / createWithFrame(frame): as above on a given texture.
// - setTexture(file): texture, rectangle and content size all become the new picture's.
// - setTexture(texture): only the texture changes; rectangle and content size are kept (a sprite
//   without a rectangle yet takes the whole texture, and its size when its size is still 0).
// - setSpriteFrame(frame): texture, rectangle and content size become the frame's.
// - setFlippedX/Y mirror the picture inside the content box; box and bounding box are unchanged.
//
// Drawing: the texture rectangle is stretched to the content box with nearest sampling, each
// texel's colour multiplied by the displayed colour and its alpha by the displayed opacity.
#pragma once

#include <string>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithFrame(SpriteFrame* frame);

    Sprite();

    // For subclasses built in two steps; they answer false when the placeholder was used (or the
    // texture is null) and leave the sprite usable either way.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);

    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    void setSpriteFrame(SpriteFrame* frame);

    // Texture rectangle (texture pixels, top-left origin); the content size is left alone.
    void setTextureRect(const Rect& rect) { rect_ = rect; }
    Rect getTextureRect() const { return rect_; }

    // The file the sprite's picture came from: the name given to the last create/init/setTexture
    // by file, else the file path of the texture it was given ("" when none).
    const std::string& fileName() const { return file_; }

    void setFlippedX(bool on) { flipX_ = on; }
    void setFlippedY(bool on) { flipY_ = on; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    void useTexture(Texture* texture, const Rect& rect);

    RefPtr<Texture> texture_;
    Rect rect_;
    std::string file_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace eng
