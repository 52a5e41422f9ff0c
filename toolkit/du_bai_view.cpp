/*
 * Plays a numbered series of texts as a chain of delayed steps: onRun schedules the first, and a
 * tap on a finished text either schedules the next or ends the run. The text's opacity is the
 * signal shared with DuiHuaHelp, and onTouchBegan reads it to ignore taps during typing. The view
 * must already have its parent, which holds the skip button and runs the closing steps.
 */
#include "toolkit/du_bai_view.h"

#include <climits>

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "shell/core/language_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/dui_hua_help.h"
#include "toolkit/game_helper.h"

void DuBaiView::onRun(const std::string& prefix, int first, int count) {
    addGrayLayer();
    prefix_ = prefix;
    current_ = first;
    // The sum is taken in a wider type and clamped to the int range. The end is exclusive: first 3
    // and count 2 give 5, so texts 3 and 4 show.
    const long long end = static_cast<long long>(first) + count;
    end_ = static_cast<int>(end > INT_MAX ? INT_MAX : (end < INT_MIN ? INT_MIN : end));
    if (count <= 0) {
        finish(false);
        return;
    }
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] {
                                        showByName(prefix_ + GameHelper::IntToString(current_));
                                    })));
}

void DuBaiView::showByName(const std::string& id) {
    auto* text = eng::Text::create("", "", 28.f);
    text->setName(kTextName);
    text->setIgnoreContentAdapt(false);
    const eng::Size window = eng::Engine::instance().windowSize();
    text->setPosition(toNode({window.width / 2, window.height / 2}));
    text->setScale(ScreenFit::getScreenSmallScale(1024, 680));
    text->setHorizontalAlignment(eng::TextHAlign::Left);
    text->setVerticalAlignment(eng::TextVAlign::Center);
    // Dividing by the scale keeps the size on screen constant: at window width 1024 and scale 2
    // the area is 384 units, drawn 768 wide.
    text->setTextAreaSize({window.width * 0.75f / text->getScaleX(), window.height * 0.5f / text->getScaleY()});
    text->setString(LanguageManager::getInstance()->getInfo(id));
    addChild(text);
    SoundManager::getInstance()->playEffect("Brackenmere/dhk_kai.mp3");
    text->setOpacity(254);
    text->setVisible(true);
    DuiHuaHelp::getInstance()->onRun(text, true);
    // The text's parent is this view, so DuiHuaHelp hangs the button on this view's parent; look
    // it up only after that call.
    eng::Node* holder = getParent();
    skip_ = holder ? holder->getChildByName(DuiHuaHelp::kSkipName) : nullptr;
}

void DuBaiView::dropSkipButton() {
    if (skip_ && skip_->getParent()) skip_->removeFromParent();
    skip_ = nullptr;
}

void DuBaiView::onExit() {
    dropSkipButton();
    BaseView::onExit();
}

bool DuBaiView::onTouchBegan(eng::Touch*) {
    eng::Node* text = getChildByName(kTextName);
    if (!text || text->getOpacity() != 255) return true;
    ++current_;
    clearEvent(true);
    dropSkipButton();
    text->setName("");  // the next text takes the name while this one fades
    text->runAction(eng::Sequence::create(eng::FadeTo::create(0.35f, 0), eng::RemoveSelf::create()));
    if (current_ == end_) {
        finish(true);
        return true;
    }
    // The wait equals the old text's fade, and touches stay off until it ends, so a quick second
    // tap cannot advance the count again.
    runAction(eng::Sequence::create(eng::Delay::create(0.35f), eng::Call::create([this] {
                                        clearEvent(false);
                                        showByName(prefix_ + GameHelper::IntToString(current_));
                                    })));
    return true;
}

void DuBaiView::finish(bool withSound) {
    if (withSound) SoundManager::getInstance()->playEffect("Brackenmere/dhk_guan.mp3");
    if (eng::Node* gray = getChildByName("grayLayer")) gray->runAction(eng::FadeTo::create(0.5f, 0));
    eng::Node* parent = getParent();
    if (!parent) return;
    // The captured reference keeps the view alive until the delayed step runs; the parent check
    // there covers a callback that has already removed the view.
    eng::RefPtr<DuBaiView> self(this);
    parent->runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([self, parent] {
                                                if (auto* view = dynamic_cast<BaseView*>(parent)) view->callback(kEvent);
                                                if (self->getParent() == parent) self->removeFromParent();
                                            })));
}
