/*
 * Builds the card album and runs a two-tap cycle: one tap enlarges an open card, the next sends it
 * back. onTouchBegan picks the touched node and onTouchEnded acts on it; between taps the state is
 * that node plus the child named kEnlarged. The enlarged picture is a separate sprite, while the
 * real card is only hidden, so its position and scale stay available as the target of the way
 * back.
 */
#include "shell/core/collection_view.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/collection_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"

std::string CollectionView::cardPicture(int id) { return "collect/card_" + std::to_string(id) + ".png"; }

void CollectionView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);

    std::vector<eng::Node*> open;
    for (eng::Node* child : ui->getChildren()) {
        if (child->getName() != "card") continue;
        auto* card = dynamic_cast<eng::Sprite*>(child);
        if (!card) {
            eng::log("CollectionView: card %d is not a sprite", child->getTag());
            continue;
        }
        // getCollect answers closed for an id it doesn't hold, so a card with a stray tag shows
        // the common back and never joins the sparkle candidates.
        const bool isOpen = CollectionManager::getInstance()->getCollect(card->getTag()).open;
        card->setTexture(cardPicture(isOpen ? card->getTag() : 0));
        if (isOpen) open.push_back(card);
    }

    std::vector<eng::Node*> picks;
    if (open.size() <= 2) {
        picks = open;
    } else {
        const int n = static_cast<int>(open.size());
        // n is at least 3 here, so the modulo never divides by zero. With n = 5, draws of 7 and 12
        // both give index 2, and that card is picked twice.
        for (int i = 0; i < 2; ++i) picks.push_back(open[static_cast<size_t>(eng::Random::get().next() % n)]);
    }
    for (eng::Node* card : picks) {
        eng::ParticleSystem* sparkle = eng::ParticleSystem::create(kSparkle);
        const eng::Size size = card->getContentSize();
        sparkle->setPosition(size.width / 2, size.height / 2);
        card->addChild(sparkle);
    }
}

bool CollectionView::isCard(const eng::Node* node) const {
    // The parent test keeps out nodes of the same name deeper in the layout.
    return node && node->getName() == "card" && node->getParent() == getUINode();
}

bool CollectionView::onTouchBegan(eng::Touch* touch) {
    eng::Node* ui = getUINode();
    // Keeps the touched node as it is, because onTouchEnded needs it to know which card to return
    // to; clearing it here would leave the enlarged copy with no way back.
    if (isCard(getClickNode()) && ui->getChildByName(kEnlarged)) return true;
    // After a miss the node stays null and onTouchEnded does nothing.
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();
    if (eng::Node* close = ui->getChildByName("close"); close && getIsClickNode(close, at)) {
        setClickNode(close);
        return true;
    }
    for (eng::Node* child : ui->getChildren()) {
        if (child->getName() != "card" || !getIsClickNode(child, at)) continue;
        if (!CollectionManager::getInstance()->getCollect(child->getTag()).open) continue;
        setClickNode(child);
        SoundManager::getInstance()->playEffect("click_btn.mp3");
        break;
    }
    return true;
}

void CollectionView::onTouchEnded(eng::Touch*) {
    eng::Node* click = getClickNode();
    if (!click) return;
    if (isCard(click)) {
        if (eng::Node* enlarged = getUINode()->getChildByName(kEnlarged))
            shrinkBack(click, enlarged);
        else
            enlarge(click);
        return;
    }
    if (click->getName() == "close") removeSUINode(this, ADD_UI_SCALE);
}

void CollectionView::enlarge(eng::Node* cardNode) {
    auto* card = dynamic_cast<eng::Sprite*>(cardNode);
    if (!card) return;  // logged at build
    eng::Node* ui = getUINode();
    const eng::Size window = eng::Engine::instance().windowSize();
    eng::Sprite* shade = eng::Sprite::create("hui.png");
    shade->setName(kShade);
    shade->setPosition(340, 512);
    const eng::Size shadeSize = shade->getContentSize();
    // A shade without a size would divide by zero, so it keeps its default scale. For a window
    // 1000 wide, a picture 100 wide and a UI scale of 0.5, the x scale is 1000 / 100 * 0.5 * 2 =
    // 10.
    if (shadeSize.width > 0 && shadeSize.height > 0)
        shade->setScale(window.width / shadeSize.width * ui->getScaleX() * 2,
                        window.height / shadeSize.height * ui->getScaleY() * 2);
    ui->addChild(shade);

    card->setVisible(false);
    eng::Sprite* enlarged = eng::Sprite::createWithTexture(card->getTexture());
    enlarged->setName(kEnlarged);
    // Starting at the card's own place and scale makes the copy appear to be the card growing.
    enlarged->setPosition(card->getPosition());
    enlarged->setScale(card->getScaleX(), card->getScaleY());
    ui->addChild(enlarged);
    enlarged->runAction(eng::Spawn::create(eng::MoveTo::create(0.5f, {340, 440}), eng::ScaleTo::create(0.5f, 2.f)));
}

void CollectionView::shrinkBack(eng::Node* card, eng::Node* enlarged) {
    // Opacity doubles as the closing flag: the first call lowers it to 254, so a further tap
    // during the return leaves here and can't start a second clean-up.
    if (enlarged->getOpacity() != 255) return;
    enlarged->setOpacity(254);
    // The tap may come while the 0.5 s enlarging still runs; its move and scale would otherwise
    // compete with the return.
    enlarged->stopAllActions();
    enlarged->runAction(eng::Spawn::create(eng::MoveTo::create(0.5f, card->getPosition()),
                                           eng::ScaleTo::create(0.5f, card->getScaleX(), card->getScaleY())));
    // Runs on the view and not on the enlarged sprite, since the callback removes that sprite. The
    // delay equals the return time, so the card reappears as the copy arrives.
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this, card] {
                                        card->setVisible(true);
                                        setClickNode(nullptr);
                                        getUINode()->removeChildByName(kEnlarged);
                                        getUINode()->removeChildByName(kShade);
                                    })));
}
