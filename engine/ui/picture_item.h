// PictureItem: a menu entry shown by a picture, with a selected and a disabled look.
//
// create(normal, selected, disabled, callback): the pictures load as Sprite children (anchor
// (0, 0) at the item's origin) through the texture cache; a missing file logs "missing picture:
// NAME" and shows the placeholder. An empty name means no picture of that kind: the item then
// shows its normal picture in that state (one file is enough). The content size is the normal
// picture's size; an item without a normal picture has size 0 x 0 and is never hit, which makes
// it a place marker.
//
// Anchor (0.5, 0.5) by default, like a sprite. Exactly one picture is visible: disabled (when disabled), else selected (while selected),
// else normal. The item's colour and opacity cascade into its pictures (cascading is on), so
// setColor() tints them.
//
// activate() calls the callback with the item as sender when the item is enabled. The item
// (and its menu) stay alive until the callback returns, even if the callback removes them.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace eng {

class PictureItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static PictureItem* create();
    static PictureItem* create(const std::string& normal, const std::string& selected = "",
                               const std::string& disabled = "", Callback callback = nullptr);
    static PictureItem* create(const std::string& normal, const std::string& selected, Callback callback);
    PictureItem();

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    virtual void activate();

    // Replace a picture ("" removes it). The content size follows the normal picture.
    void setNormalPicture(const std::string& file);
    void setSelectedPicture(const std::string& file);
    void setDisabledPicture(const std::string& file);
    Sprite* normalSprite() const { return normal_.get(); }
    Sprite* selectedSprite() const { return selectedPic_.get(); }
    Sprite* disabledSprite() const { return disabled_.get(); }
    // The picture shown now (null when the item has none).
    Sprite* shownSprite() const;

    // True when the point, in the parent's space, lies in the item's bounding box.
    bool holds(Vec2 parentPoint) const;

private:
    void replace(RefPtr<Sprite>& slot, const std::string& file);
    void refresh();

    RefPtr<Sprite> normal_, selectedPic_, disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
