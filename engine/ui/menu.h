// Menu: a node that holds PictureItems and turns taps on them into their callbacks.
//
// Defaults: position (0, 0), anchor (0, 0), content size = the window size, so items placed in
// the menu's space sit at window coordinates while the menu is at the origin.
//
// Touch: the menu has its own scene-graph listener that swallows what it claims (registered
// when the menu enters the running scene). It follows one touch at a time. A new touch is
// refused while the menu is disabled or it or any ancestor is hidden; otherwise it is claimed
// when it lands on an item: the topmost (last in drawing order) direct child PictureItem that is
// visible, enabled and whose bounding box holds the point. The claimed item shows selected while
// the finger is on its box and unselected while it is off (other items do not take over). On
// release over it (still a visible, enabled child) the item is activated; a release elsewhere or a cancel only unselects it.
// Another touch is refused while the followed one is still down; leaving the running scene,
// pausing or disabling the menu forgets the followed touch (its item is unselected).
// The menu stays alive during the callback even if the callback removes it.
//
// Cascading opacity/colour is on.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "engine/ui/picture_item.h"

namespace eng {

class Menu : public Node {
public:
    static Menu* create();
    static Menu* create(const std::vector<PictureItem*>& items);
    template <class... I>
    static Menu* create(PictureItem* first, I*... rest) {
        return create(std::vector<PictureItem*>{first, rest...});
    }
    Menu();
    ~Menu() override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // The topmost visible, enabled item holding the window point, or null.
    PictureItem* itemAt(Vec2 windowPoint) const;
    PictureItem* trackedItem() const { return tracked_.get(); }

    bool onTouchBegan(Touch& touch);
    void onTouchMoved(Touch& touch);
    void onTouchEnded(Touch& touch);
    void onTouchCancelled(Touch& touch);

    TouchListener* listener() const { return listener_.get(); }
    void onEnter() override;
    void onExit() override;
    void pause() override;

private:
    bool shownInTree() const;
    bool overTracked(Vec2 windowPoint) const;
    void forgetTouch();

    RefPtr<TouchListener> listener_;
    RefPtr<PictureItem> tracked_;
    int touchId_ = 0;
    bool enabled_ = true;
};

}  // namespace eng
