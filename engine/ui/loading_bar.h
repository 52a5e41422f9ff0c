// LoadingBar: a picture shown from its left edge up to a percentage of its width.
//
// create(picture, percent) loads the picture by file name through the texture cache (a missing
// picture logs "missing picture: NAME" and shows the placeholder; an empty name means no picture,
// size 0 x 0, no log); the content size is the picture's size and follows loadTexture(). The percent is a float clamped to [0, 100]
// (NaN counts as 0). Drawing shows the left percent/100 of the picture over the left percent/100
// of the content box: the picture is cut, not squeezed.
// Cascading opacity/colour is on.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class LoadingBar : public Node {
public:
    static LoadingBar* create(const std::string& picture, float percent = 0.f);
    LoadingBar();
    ~LoadingBar() override;

    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // Replaces the picture; the content size becomes the new picture's size.
    void loadTexture(const std::string& picture);
    const std::string& getPicture() const { return picture_; }
    Texture* getTexture() const { return texture_.get(); }

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::string picture_;
    float percent_ = 0.f;
    RefPtr<Texture> texture_;
};

}  // namespace eng
