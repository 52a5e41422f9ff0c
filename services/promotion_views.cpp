/*
 * Gives the promotion views their common parts: icons and loading pictures on slots, a random
 * choice of apps, polling and the test for other open views. SlotPicker::start() frees the list
 * positions, then each takeNext() pairs the next child slot with a random free position and passes
 * both to the caller's fill function. Naming a slot after its app lets findByName() lead from the
 * slot back to its record.
 */
#include "services/promotion_views.h"

#include "engine/action/actions.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "shell/core/ui_layer.h"

namespace promotion {

eng::Sprite* createLoading() {
    eng::Sprite* loading = eng::Sprite::create(kLoadingPicture);
    loading->setScale(0.5f);
    loading->setName("app_loading");
    loading->runAction(eng::RepeatForever::create(eng::RotateBy::create(8.f, 360.f)));
    return loading;
}

eng::Vec2 placeIn(const eng::Node* target, const eng::Node* node) {
    // A position is given in the parent's space, so the parent converts it; a node without a
    // parent is taken to stand in world space already.
    const eng::Vec2 world = node->getParent() ? node->getParent()->toWorld(node->getPosition()) : node->getPosition();
    return target->toNode(world);
}

void nameSlot(eng::Node* slot, const std::string& appName) {
    slot->setColor(eng::Color3B::white());
    if (auto* text = dynamic_cast<eng::Text*>(slot->getChildByName("name"))) text->setString(appName);
    slot->setName(appName);
}

eng::Sprite* addSlotIcon(eng::Node* slot, eng::Image* image, float pad) {
    eng::Sprite* icon = eng::Sprite::createWithTexture(eng::Texture::createWithImage(image));
    const eng::Size box = slot->getContentSize();
    const eng::Size own = icon->getContentSize();
    icon->setPosition(box.width / 2, box.height / 2);
    // Guards against a zero division and a mirrored icon when the pad is negative. A box of 100
    // with an icon of 190 and pad 10 gives scale 0.5.
    if (own.width + pad > 0 && own.height + pad > 0)
        icon->setScale(box.width / (own.width + pad), box.height / (own.height + pad));
    slot->addChild(icon, -1);
    return icon;
}

const APP_TYPE* findByName(const std::vector<APP_TYPE>& apps, const std::string& appName) {
    for (const APP_TYPE& app : apps)
        if (app.app_name == appName) return &app;
    return nullptr;
}

eng::Sprite* addLoadingOn(eng::Node* parent, const eng::Node* slot, int opacity) {
    eng::Sprite* loading = createLoading();
    parent->addChild(loading);
    if (slot) loading->setPosition(placeIn(parent, slot));
    loading->setVisible(true);
    loading->setOpacity(static_cast<uint8_t>(opacity));
    return loading;
}

void SlotPicker::start(size_t listSize) {
    // Rebuilds the free list alone; the filled count and the used positions carry over from
    // before.
    freeIndices_.clear();
    for (size_t i = 0; i < listSize; ++i) freeIndices_.push_back(static_cast<int>(i));
}

int SlotPicker::next(size_t slots, size_t listSize) {
    const int n = filledCount_;
    // With 4 slots and 3 apps the fourth call has n = 3 and stops, since 3 < 4.
    if (n >= static_cast<int>(slots) || static_cast<int>(listSize) < n + 1) return -1;
    ++filledCount_;
    pickIndex_ = getSuiJiShu();
    return pickIndex_ == -1 ? -1 : n;
}

void SlotPicker::takeNext(eng::Node* slots, size_t listSize, const std::function<void(eng::Node*, int)>& fill) {
    if (!slots) return;
    const std::vector<eng::Node*>& all = slots->childrenInOrder();
    const int n = next(all.size(), listSize);
    if (n >= 0) fill(all[static_cast<size_t>(n)], pickIndex_);
}

int SlotPicker::getSuiJiShu() {
    if (freeIndices_.empty()) return -1;
    // The remainder keeps k inside the list: with 0, 1, 2, 3 free, a random 6 gives k = 2 and
    // leaves 0, 1, 3.
    const size_t k = static_cast<size_t>(eng::Random::get().next()) % freeIndices_.size();
    const int value = freeIndices_[k];
    freeIndices_.erase(freeIndices_.begin() + static_cast<long>(k));
    usedIndices_.push_back(value);
    return value;
}

void startPolling(eng::Node* view, int tag, std::function<void()> step) {
    // The delay comes first, so the first step runs one interval after the start, not at once.
    eng::Action* poll = eng::RepeatForever::create(
        eng::Sequence::create(eng::Delay::create(kPollInterval), eng::Call::create(std::move(step))));
    poll->setTag(tag);
    view->runAction(poll);
}

void slideIn(eng::Node* view) {
    const eng::Size win = eng::Engine::instance().windowSize();
    view->setPositionX(-win.width);
    view->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, eng::Vec2(0.f, 0.f))));
}

bool promotionViewUp(const eng::Node* parent, bool countGuessPopup, bool askUiLayer) {
    // A null parent skips the child tests, leaving the answer to UiLayer if it is asked.
    if (parent) {
        if (parent->getChildByName("app_view") || parent->getChildByName("tuichu_view")) return true;
        if (countGuessPopup && parent->getChildByName("cai_view")) return true;
    }
    return askUiLayer && UiLayer::getInstance()->getChildByName("cai_view");
}

}  // namespace promotion
