// ScreenFit: the screen-fitting factors of a design of w x h units on the window W x H, where
// W x H is Engine::instance().windowSize(), read on every call. The scene switcher
// (ScreenManager) offers them under its own name too.
#pragma once

namespace eng {
class Node;
}

class ScreenFit {
public:
    // max(W / w, H / h): the cover factor.
    static float getScreenBigScale(float w, float h);
    // min(W / w, H / h): the fit factor.
    static float getScreenSmallScale(float w, float h);
    static float getScreenFullScaleX(float w);  // W / w
    static float getScreenFullScaleY(float h);  // H / h
    // Product of the horizontal (vertical) scales of the node and all its ancestors; 1 for null.
    static float getScreenNodeScaleX(const eng::Node* node);
    static float getScreenNodeScaleY(const eng::Node* node);
    // True when every ancestor of the node (parent up to the root) is visible; the node's own
    // visibility is not looked at. False for null.
    static bool getScreenNodeVisible(const eng::Node* node);
};
