// SpriteFrame: a texture and a rectangle of it, in texture pixels with the origin at the
// top-left of the picture. A frame made from a file loads through the TextureCache (a missing
// file gives the placeholder and its whole rectangle).
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // The whole picture.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    // The file name the frame was made from ("" when made from a texture).
    const std::string& fileName() const { return file_; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string file_;
};

}  // namespace eng
