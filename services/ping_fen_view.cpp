/*
 * Shows the rating prompt centred on the window, swaps its text pictures by language and closes it
 * after one button tap. A touch is matched to a button when it begins and acted on when it ends,
 * wherever it ends. From the first tap closing_ stays set, so the scale-out cannot be started
 * twice. Confirming also stores the flag that PingFenManager checks before opening another prompt.
 */
#include "services/ping_fen_view.h"

#include "engine/platform/kv_store.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "services/ping_fen_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"

void PingFenView::onRun() {
    addGrayLayer();
    eng::Node* ui =
        ReaderManager::getNodeFromStudio("pingfen_res/PingFen_node.csb", ALIGN_NONE, SCALE_NONE, 1024, 680);
    ui->setScale(ScreenFit::getScreenSmallScale(1024, 680));
    setUINode(ui);
    addChild(ui);
    const eng::Size win = eng::Engine::instance().windowSize();
    ui->setPosition(win.width / 2, win.height / 2);
    // Language 1 keeps the pictures that come with the layout.
    if (LanguageManager::getInstance()->getCurrentLanguage() == 1) return;
    static const char* const kTexts[][2] = {{"biaoti", "pingfen_res/w_yingwen_1.png"},
                                            {"neirong", "pingfen_res/w_yingwen_2.png"},
                                            {"queren", "pingfen_res/w_yingwen_3.png"},
                                            {"quxiao", "pingfen_res/w_yingwen_4.png"}};
    eng::Node* back = bg();
    // A missing "bg" or text sprite is passed over, and the other texts are still replaced.
    for (const auto& [name, picture] : kTexts)
        if (auto* sprite = dynamic_cast<eng::Sprite*>(back ? back->getChildByName(name) : nullptr))
            sprite->setTexture(picture);
}

eng::Node* PingFenView::bg() const {
    return getUINode() ? getUINode()->getChildByName("bg") : nullptr;
}

bool PingFenView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* back = bg();
    // Still claims the touch while closing, so that it does not reach the screen below; with no
    // click node set, its end does nothing.
    if (!back || closing_) return true;
    for (const char* name : {"queren", "quxiao", "close"}) {
        eng::Node* button = back->getChildByName(name);
        if (getIsClickNode(button, touch->getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;
}

void PingFenView::onTouchEnded(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    if (!clicked || closing_) return;
    setClickNode(nullptr);
    closing_ = true;  // one close per prompt
    SoundManager::getInstance()->playClickToolDouDou();
    EffectManager::getInstance()->playToFlatToInit(clicked, 1.f, 1.f);
    if (clicked->getName() == "queren") {
        SDKManager::getInstance()->onCommon();
        eng::KeyValueStore::get().setBool(PingFenManager::kConfirmedKey, true);
    }
    removeSUINode(this, ADD_UI_SCALE);
}
