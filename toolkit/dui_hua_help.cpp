/*
 * Types a text by a repeating action on the running scene: onRun stores the split characters and
 * resets the counters, then each tick of updateStr shows one character more until the count is
 * passed. The state belongs to the single instance, so one text is typed at a time and a new onRun
 * replaces the previous text's state.
 */
#include "toolkit/dui_hua_help.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/core/base_view.h"
#include "shell/core/game_reset.h"
#include "shell/core/main_layer.h"

namespace {

// Bytes of the character led by `lead`.
size_t characterLength(unsigned char lead) {
    // Each test checks only an upper bound, so the ascending order matters: 0xE4 fails the first
    // two tests and gives 3.
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    if (lead < 0xFC) return 5;
    if (lead < 0xFE) return 6;
    return 7;
}

}  // namespace

DuiHuaHelp* DuiHuaHelp::getInstance() {
    static DuiHuaHelp* instance = [] {
        auto* help = new DuiHuaHelp();  // one reference, kept for the process
        // The reset does not stop a typing action. One that is still running ends by itself: the
        // first tick raises shown from 0 to 1, the next finds 1 > 0 and stops it, with no text
        // node left to touch.
        registerGameReset([help] {
            help->shown_ = 0;
            help->count_ = 0;
            help->characters_.clear();
            help->fullText_.clear();
            help->textNode_ = nullptr;
        });
        return help;
    }();
    return instance;
}

void DuiHuaHelp::onRun(eng::Node* textNode, bool withSkip) {
    auto* text = dynamic_cast<eng::Text*>(textNode);
    if (!text) {
        eng::log("DuiHuaHelp::onRun: %s: no typing", textNode ? "not a text widget" : "no text node");
        return;
    }
    eng::Scene* scene = eng::Engine::instance().runningScene();
    if (!scene) {
        eng::log("DuiHuaHelp::onRun: no running scene: no typing");
        return;
    }
    text->setOpacity(254);
    textNode_ = text;
    shown_ = 0;
    // parseUTF8 adds to this counter, so it must be zero before the split below.
    count_ = 0;
    fullText_ = text->getString();
    characters_ = parseUTF8(fullText_);
    text->setString("");

    eng::Action* typing = eng::RepeatForever::create(
        eng::Sequence::create(eng::Delay::create(kTickSeconds), eng::Call::create([this] { updateStr(); })));
    typing->setTag(kActionTag);
    scene->runAction(typing);

    if (withSkip) addSkipSprite(text);
}

void DuiHuaHelp::addSkipSprite(eng::Node* textNode) {
    eng::Node* bubble = textNode->getParent();
    eng::Node* holder = bubble ? bubble->getParent() : nullptr;
    if (!holder) {
        eng::log("DuiHuaHelp::onRun: the text has no bubble with a parent: no skip button");
        return;
    }
    while (eng::Node* old = holder->getChildByName(kSkipName)) holder->removeChild(old, true);
    eng::Sprite* skip = eng::Sprite::create(kSkipPicture);
    holder->addChild(skip);
    skip->setName(kSkipName);
    skip->setAnchorPoint({1.05f, -0.05f});
    const eng::Vec2 at = bubble->getPosition();
    const eng::Size size = bubble->getContentSize();
    const eng::Vec2 anchor = bubble->getAnchorPoint();
    // With the bubble at (400, 300), size 200 x 100 and anchor (0.5, 0.5), this gives (500, 250).
    skip->setPosition(at.x + size.width * (1.f - anchor.x), at.y - size.height * anchor.y);
    skip->setScale(0.f);
    // The endless pulse has to be the last step, since nothing after it would run. Its two factors
    // multiply to about 1, so the button does not grow or shrink over time.
    skip->runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::ScaleTo::create(0.5f, 1.f),
        eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleBy::create(0.75f, 1.05f), eng::ScaleBy::create(0.75f, 0.952381f)))));
}

std::vector<std::string> DuiHuaHelp::parseUTF8(const std::string& text) {
    std::vector<std::string> characters;
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = characterLength(static_cast<unsigned char>(text[at]));
        characters.push_back(text.substr(at, length));
        ++count_;
        at += length;
    }
    return characters;
}

std::string DuiHuaHelp::subUTF8(const std::string& text, int from, int to) {
    if (from > to || to <= 0) return "";
    // This also guards the indexing below. The last typing tick relies on it: with 3 characters
    // stored, a request up to 4 returns the whole text.
    if (characters_.size() < static_cast<size_t>(to)) return text;
    std::string out;
    for (int i = from < 0 ? 0 : from; i < to; ++i) out += characters_[static_cast<size_t>(i)];
    return out;
}

void DuiHuaHelp::updateStr() {
    if (shown_ > count_) {
        if (textNode_) textNode_->setOpacity(255);
        if (auto* view = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode())) view->callback(kOverEvent);
        if (eng::Scene* scene = eng::Engine::instance().runningScene()) scene->stopActionByTag(kActionTag);
        return;
    }
    // Counted before the null check, so typing without a text node still reaches its end and
    // stops.
    ++shown_;
    if (!textNode_) return;
    textNode_->setString(subUTF8(fullText_, 0, shown_));
    textNode_->setVisible(true);
}
