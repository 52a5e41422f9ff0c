/*
 * Keeps up to three Sprite children and shows at most one, chosen from the enabled_ and selected_
 * flags. Picture swaps and state changes end in refresh(), which asks shownSprite() for the choice
 * and sets the visibility of every slot.
 */
#include "engine/ui/picture_item.h"

namespace eng {

PictureItem* PictureItem::create() { return make<PictureItem>(); }

PictureItem* PictureItem::create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback) {
    PictureItem* item = make<PictureItem>();
    item->setNormalPicture(normal);
    item->setSelectedPicture(selected);
    item->setDisabledPicture(disabled);
    item->callback_ = std::move(callback);
    return item;
}

PictureItem* PictureItem::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

PictureItem::PictureItem() {
    setCascadeEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void PictureItem::replace(RefPtr<Sprite>& slot, const std::string& file) {
    if (slot) {
        removeChild(slot.get(), true);
        slot.reset();
    }
    if (!file.empty()) {
        slot = Sprite::create(file);
        slot->setAnchorPoint(Vec2(0.f, 0.f));
        slot->setPosition(0.f, 0.f);
        addChild(slot.get());
    }
    refresh();
}

void PictureItem::setNormalPicture(const std::string& file) {
    replace(normal_, file);
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void PictureItem::setSelectedPicture(const std::string& file) { replace(selectedPic_, file); }
void PictureItem::setDisabledPicture(const std::string& file) { replace(disabled_, file); }

Sprite* PictureItem::shownSprite() const {
    // A disabled item without a disabled picture fails both tests, the second because it needs
    // enabled_, and falls back to the normal picture.
    if (!enabled_ && disabled_) return disabled_.get();
    if (enabled_ && selected_ && selectedPic_) return selectedPic_.get();
    return normal_.get();
}

void PictureItem::refresh() {
    Sprite* shown = shownSprite();
    // When shown is null every loaded sprite is hidden, for example an enabled item that has just
    // a disabled picture.
    for (Sprite* s : {normal_.get(), selectedPic_.get(), disabled_.get()})
        if (s) s->setVisible(s == shown);
}

void PictureItem::setEnabled(bool on) {
    enabled_ = on;
    // Dropping the selection here makes an item that is enabled again come back with its normal
    // look.
    if (!on) selected_ = false;
    refresh();
}

void PictureItem::selected() {
    if (!enabled_) return;
    selected_ = true;
    refresh();
}

void PictureItem::unselected() {
    selected_ = false;
    refresh();
}

void PictureItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<PictureItem> hold(this);
    Callback cb = callback_;  // the callback may replace itself
    cb(this);
}

// The bounding box is in the parent's space, so callers convert the window point with the parent's
// toNode() first, as Menu::itemAt() does.
bool PictureItem::holds(Vec2 parentPoint) const { return getBoundingBox().containsPoint(parentPoint); }

}  // namespace eng
