/*
 * Collects helpers that keep no state of their own between calls: some build or search nodes, some
 * convert numbers, and two work on raw picture bytes. The picture helpers pair pixels by index in
 * four-byte steps, with alpha as the fourth byte, and stop at the end of the shorter buffer.
 * getDrawColorPercent takes its two images from DrawManager rather than loading them itself.
 */
#include "toolkit/game_helper.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "toolkit/draw_manager.h"
#include "toolkit/hua_dong.h"

namespace {

constexpr const char* kGuideName = "jiantou_line";

int64_t clampToInt(int64_t v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v); }

// `digit` x 10^place, saturated at the int range.
int64_t saturatedTerm(int digit, size_t place) {
    // Zero stays zero at any place, so leading zeros in a long text skip the loop.
    if (digit == 0) return 0;
    int64_t term = digit;
    for (size_t i = 0; i < place; ++i) {
        term *= 10;
        // Checking after each multiplication keeps the 64-bit term from overflowing and ends the
        // loop early: 3 at place 9 becomes 3000000000 and is returned as INT_MAX.
        if (term > INT_MAX || term < INT_MIN) return clampToInt(term);
    }
    return term;
}

}  // namespace

GameHelper* GameHelper::getInstance() {
    static GameHelper* instance = new GameHelper();  // kept for the process
    return instance;
}

HuaDong* GameHelper::createJianTouWithTag(int kind, eng::Node* parent, eng::Node* target, float scale,
                                          const std::string& event) {
    if (!parent || !target) {
        eng::log("GameHelper::createJianTouWithTag: no %s: no guide", parent ? "target" : "parent");
        return nullptr;
    }
    HuaDong* guide = HuaDong::create();
    if (!guide) return nullptr;
    guide->initWithtag(kind);
    parent->addChild(guide);
    guide->setName(kGuideName);
    guide->setShuoMing(event);
    const eng::Node* targetParent = target->getParent();
    const eng::Vec2 world = targetParent ? targetParent->toWorld(target->getPosition()) : target->getPosition();
    guide->setPosition(parent->toNode(world));
    guide->setRotationSkewX(target->getRotationSkewX());
    guide->setRotationSkewY(target->getRotationSkewY());
    // The guide's own scale is multiplied, not replaced: 0.5 of its own, 2 on the target and a
    // factor of 1.5 give 1.5.
    guide->setScale(guide->getScaleX() * target->getScaleX() * scale, guide->getScaleY() * target->getScaleY() * scale);
    return guide;
}

std::string GameHelper::IntToString(int n) { return std::to_string(n); }

int GameHelper::StringToInt(const std::string& text) {
    int64_t sum = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        // The cast keeps bytes above 127 positive even where char is signed. For "42" the loop
        // adds 2, then 4 x 10; for "-5" it adds 5, then (45 - 48) x 10, and gives -25.
        const int code = static_cast<unsigned char>(text[n - 1 - i]);
        sum = clampToInt(sum + saturatedTerm(code - 48, i));
    }
    return static_cast<int>(sum);
}

eng::Node* GameHelper::getChildFromNodeByName(eng::Node* root, const std::string& name) {
    if (!root || root->getChildrenCount() == 0) return nullptr;
    // All direct children are compared before any descent, so a shallow match wins over a deeper
    // one in an earlier branch. The root's own name is not tested.
    if (eng::Node* direct = root->getChildByName(name)) return direct;
    for (eng::Node* child : root->childrenInOrder())
        if (eng::Node* found = getChildFromNodeByName(child, name)) return found;
    return nullptr;
}

void GameHelper::resetSpriteShow(eng::Sprite* sprite, const std::string& maskFile, const std::string& pictureFile) {
    if (!sprite) {
        eng::log("GameHelper::resetSpriteShow: no sprite");
        return;
    }
    eng::RefPtr<eng::Image> mask(eng::Image::create());
    eng::RefPtr<eng::Image> picture(eng::Image::create());
    // Both files must decode before any byte is touched, which is what leaves the sprite unchanged
    // on failure.
    if (!mask->initWithImageFile(maskFile) || !picture->initWithImageFile(pictureFile)) {
        eng::log("GameHelper::resetSpriteShow: %s or %s does not decode: sprite unchanged", maskFile.c_str(),
                 pictureFile.c_str());
        return;
    }
    uint8_t* out = picture->data();
    const uint8_t* alpha = mask->data();
    // Pixels are matched by index and not by x and y, so the mask lines up only when both pictures
    // have the same width.
    const size_t pixels = std::min(picture->dataLength(), mask->dataLength()) / 4;
    for (size_t i = 0; i < pixels; ++i)
        if (alpha[i * 4 + 3] <= kMaskAlpha) out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
    sprite->setTexture(eng::Texture::createWithImage(picture.get()));
}

float GameHelper::getDrawColorPercent(const std::string& file) {
    DrawManager* painter = DrawManager::getInstance();
    const eng::Image* a = painter->getInitImageIcon(file);
    const eng::Image* b = painter->getDrawImageIcon(file);
    if (!a || !b || a->empty() || b->empty()) return 0.f;
    const uint8_t* pa = a->data();
    const uint8_t* pb = b->data();
    const size_t pixels = std::min(a->dataLength(), b->dataLength()) / 4;
    size_t changed = 0, unchanged = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* x = pa + i * 4;
        const uint8_t* y = pb + i * 4;
        // Only the alpha of the first image decides whether a pixel counts; a difference in alpha
        // alone is not a change.
        if (x[3] < kCountedAlpha) continue;
        if (x[0] == y[0] && x[1] == y[1] && x[2] == y[2])
            ++unchanged;
        else
            ++changed;
    }
    const size_t counted = changed + unchanged;
    // The test avoids dividing 0 by 0. With 30 changed and 90 unchanged pixels the result is 25.
    return counted == 0 ? 0.f : static_cast<float>(changed) / static_cast<float>(counted) * 100.f;
}
