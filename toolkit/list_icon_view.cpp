/*
 * Builds a list entry's look from sprites and keeps one selection mark below them. Child names
 * double as state: the first picture or backdrop decides the entry's size, and later calls look
 * for those names before changing it. Calling addBgFile before addFile therefore keeps the
 * backdrop's size and leaves the picture unnamed.
 */
#include "toolkit/list_icon_view.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "shell/core/reward_video_manager.h"

namespace {

constexpr float kTurnSeconds = 2.f;
constexpr float kBgExtraHeight = 10.f;

eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return {s.width / 2.f, s.height / 2.f};
}

}  // namespace

void ListIconView::addFile(const std::string& path, float scale) {
    setFileName(path);
    eng::Sprite* picture = eng::Sprite::create(path);
    // Only the first picture sizes the entry: 100 x 50 at scale 0.5 gives 64 x 32. This must
    // precede the centring below, which reads the entry's size.
    if (!getChildByName(kIconName) && !getChildByName(kIconBgName)) {
        setAnchorPoint({0.5f, 0.5f});
        picture->setName(kIconName);
        const eng::Size s = picture->getContentSize();
        setContentSize({s.width * kSizeFactor * scale, s.height * kSizeFactor * scale});
    }
    addChild(picture);
    picture->setScale(scale);
    picture->setPosition(centreOf(this));
    RewardVideoManager::getInstance()->addIconLock(this, getIconName(), getIconNum());
}

void ListIconView::addBgFile(const std::string& path) {
    setAnchorPoint({0.5f, 0.5f});
    eng::Sprite* backdrop = eng::Sprite::create(path);
    addChild(backdrop, -1, kIconBgName);
    const eng::Size s = backdrop->getContentSize();
    setContentSize({s.width, s.height + kBgExtraHeight});
    backdrop->setPosition(centreOf(this));
}

void ListIconView::addMoreNode(eng::Node* a, eng::Node* b, float width, float height) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({width, height});
    if (a) {
        addChild(a, 0, "icon1");
        a->setPosition(width * 0.25f, height * 0.5f);
    }
    if (b) {
        addChild(b, 0, "icon2");
        b->setPosition(width * 0.75f, height * 0.5f);
    }
}

void ListIconView::onClickEffect(bool selected) {
    // Removing first keeps repeated selections from stacking marks, and is all that deselecting
    // needs.
    removeChildByName(kMarkName, true);
    if (!selected) return;
    const int flag = getIsClickFlag();
    if (flag == 1) {
        eng::Sprite* mark = eng::Sprite::create(kMarkSpin);
        addChild(mark, -1, kMarkName);
        mark->setPosition(centreOf(this));
        // The targets are absolute angles, so the closing call resets the angle to 0 and lets each
        // round start like the first.
        mark->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::RotateTo::create(kTurnSeconds, 180.f), eng::RotateTo::create(kTurnSeconds, 360.f),
                                  eng::Call::create([mark] { mark->setRotation(0.f); }))));
    } else if (flag == 2) {
        eng::Sprite* mark = eng::Sprite::create(kMarkEdge);
        addChild(mark, -1, kMarkName);
        mark->setAnchorPoint({0.5f, 0.f});
        mark->setPosition(getContentSize().width / 2.f, 0.f);
    }
}

bool ListIconView::isDisabled() const {
    const eng::Node* icon = getChildByName(kIconName);
    // Looks the picture up by name, so an entry without a child "icon" counts as enabled.
    return icon && icon->getOpacity() == 0;
}

bool ListIconView::isLocked() const {
    return RewardVideoManager::getInstance()->getIconIsLock(getIconName(), getIconNum());
}
