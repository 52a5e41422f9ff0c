// GameHelper: a stateless toolbox of the mini-games: the slide-guide factory, number and text
// conversion, a deep search for a child by name, a picture masked by another picture's
// transparency, and the share of a painted picture that differs from its target.
//
// A process-wide singleton made by the first getInstance(), never destroyed.
#pragma once

#include <string>

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class HuaDong;

class GameHelper {
public:
    // Alpha at or below which a mask pixel hides the picture's pixel (resetSpriteShow).
    static constexpr int kMaskAlpha = 20;
    // Alpha from which a pixel of the painted picture counts (getDrawColorPercent).
    static constexpr int kCountedAlpha = 20;

    static GameHelper* getInstance();

    // A slide guide of `kind` (1 to 5, see HuaDong) over `target`, added to `parent` at the
    // default z and named "jiantou_line" whatever the kind, with `event` as its completion
    // event. It stands on the target's screen point (its position carried through its parent
    // into world space, then into `parent`'s space), takes the target's rotation skews, and its
    // scale on each axis is its own x the target's x `scale`. Null parent or target: logged,
    // null.
    HuaDong* createJianTouWithTag(int kind, eng::Node* parent, eng::Node* target, float scale,
                                  const std::string& event);

    // Decimal text, with a minus sign when negative.
    static std::string IntToString(int n);
    // Sum over the characters from the last to the first of (character code - 48) x 10 to the
    // power of its place from the right (0 first). Digits give the decimal value; other
    // characters add their own terms unchecked; "" gives 0. Each term and the sum saturate at the
    // int range, so a long text answers INT_MAX (or INT_MIN) instead of overflowing.
    static int StringToInt(const std::string& text);
    // The first direct child of `root` named `name`; else, child by child in order, the same
    // search below that child; null when nothing matches or root is null.
    static eng::Node* getChildFromNodeByName(eng::Node* root, const std::string& name);

    // Every pixel of `pictureFile` whose pixel at the same index in `maskFile` has alpha 20 or
    // less becomes fully transparent (all four bytes 0); the result becomes a new texture of
    // the sprite. Pixels beyond the end of a smaller mask stay as they are. Null sprite or a
    // picture that does not decode: logged, nothing changes.
    static void resetSpriteShow(eng::Sprite* sprite, const std::string& maskFile, const std::string& pictureFile);

    // With A the stroke painter's working copy of `file` (DrawImageManager::getInitImageIcon)
    // and B its target (getDrawImageIcon): over the pixels of A with alpha 20 or more that B also
    // has at the same index, the percentage (0 to 100) whose red, green or blue differs from B's.
    // No such pixel: 0.
    static float getDrawColorPercent(const std::string& file);

private:
    GameHelper() = default;
};
