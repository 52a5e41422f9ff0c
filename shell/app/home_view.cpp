/*
 * Plays the title screen as a chain of timed steps: building the nodes, a delayed reveal driven by
 * the per-frame update, a finale, and the tap that leaves for the map. The steps share no state
 * fields; each one finds its nodes again by name under the UI node and reads progress from the
 * nodes themselves. The title bar's percentage is the reveal counter, and the start button's
 * opacity is the flag that says whether a tap counts. Renaming a layout node therefore silently
 * drops the steps tied to it.
 */
#include "shell/app/home_view.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/loading_bar.h"
#include "services/ke_fu_btn_view.h"
#include "services/more_games_view.h"
#include "services/rate_us_view.h"
#include "services/yin_si_zheng_ce_heng_ping_view.h"
#include "shell/app/language_pao_pao_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr const char* kNodePar = "node_par";

// ScaleBy multiplies the current scale, so the second half uses the reciprocal to land where the
// first began: factor 1.02 takes a node at 0.8 to 0.816 and back to 0.8. The pulse thus keeps
// whatever scale the layout gave the node.
eng::Action* pulseBy(float factor, float seconds) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleBy::create(seconds, factor), eng::ScaleBy::create(seconds, 1.f / factor)));
}

}  // namespace

// Searches direct children of the UI node only, and gives null both for a missing UI node and for
// an unknown name, so callers need just one check.
eng::Node* HomeView::part(const char* name) const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName(name) : nullptr;
}

void HomeView::onRun() {
    eng::Node* bg =
        ReaderManager::getNodeFromStudio("qx_csb/kaichang_bj.csb", ALIGN_BOTTOM_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    addChild(bg, -2);
    eng::Node* ui = ReaderManager::getNodeFromStudio("qx_csb/kaichang.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);

    const float inset = static_cast<float>(SDKManager::getInstance()->getStatusBarHeight());
    if (MoreGamesView* more = BaseView::createView<MoreGamesView>()) {
        addChild(more);
        more->setPositionX(more->getPositionX() + inset);
    }
    KeFuBtnView* kefu = BaseView::createView<KeFuBtnView>();
    // Remembered because two later widgets are placed on the same spot. Without a KeFuBtnView the
    // position falls back to (0, 0), and those widgets are still placed.
    const eng::Vec2 kefuAt = kefu ? kefu->getPosition() : eng::Vec2();
    if (kefu) addChild(kefu);
    if (RateUsView* rate = BaseView::createView<RateUsView>()) addChild(rate);
    if (YinSiZhengCeHengPingView* policy = BaseView::createView<YinSiZhengCeHengPingView>()) {
        addChild(policy);
        policy->setPosition(kefuAt);
    }
    if (LanguagePaoPaoView* bubble = BaseView::createView<LanguagePaoPaoView>()) {
        addChild(bubble);
        bubble->setPosition(kefuAt);
    }

    const eng::Size win = eng::Engine::instance().windowSize();
    ParManager::getInstance()->addParticle("particle_ditu.plist", eng::Vec2(win.width / 2, win.height / 2));

    runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([this] { addAnimate(); })));

    for (const char* name : {"kaishi", "biaoti", "ren1", "ren2", "shan"})
        if (!part(name)) eng::logWrite(eng::LogLevel::Warn, "main", "title: no node %s", name);
    if (eng::Node* start = part("kaishi")) {
        start->setVisible(false);
        // 254 looks the same as full opacity but fails the test for exactly 255 in onTouchBegan,
        // so the button ignores taps until finish() has dropped it into place.
        start->setOpacity(254);
    }
    if (auto* bar = dynamic_cast<eng::LoadingBar*>(part("biaoti"))) {
        bar->setPercent(0.f);
        if (LanguageManager::getInstance()->getCurrentLanguage() == 1) bar->loadTexture(kZhTitlePicture);
    }
    if (eng::Node* ren1 = part("ren1")) {
        ren1->runAction(pulseBy(1.02f, 1.1f));
        ren1->setVisible(false);
    }
    if (eng::Node* ren2 = part("ren2")) {
        ren2->runAction(pulseBy(1.01f, 1.2f));
        ren2->setVisible(false);
    }
    if (eng::Node* shan = part("shan")) shan->setVisible(false);
}

// Runs one second after building and waits another 2.5 s, so the reveal starts about 3.5 s in. The
// carrier node is added before that wait, because the delayed call looks it up to attach the
// particle and update() moves it from its first frame.
void HomeView::addAnimate() {
    eng::Node* finale = ReaderManager::getActionNodeFromStudio("qx_csb/qiaolin_view.csb", ALIGN_BOTTOM_CENTER,
                                                               SCALE_FULL_WIDTH, false, 1024, 680);
    addChild(finale, -1);
    eng::Node* ui = getUINode();
    eng::Node* nodePar = eng::Node::create();
    nodePar->setName(kNodePar);
    ui->addChild(nodePar);
    runAction(eng::Sequence::create(eng::Delay::create(2.5f), eng::Call::create([this] {
                                        scheduleUpdate();
                                        SoundManager::getInstance()->playEffect("biaoti.mp3");
                                        eng::ParticleSystem* par =
                                            eng::ParticleSystem::create("particle/kaichang/particle_bt.plist");
                                        par->setPosition(0.f, 0.f);
                                        par->setName("par");
                                        if (eng::Node* np = part(kNodePar)) np->addChild(par);
                                    })));
}

// Advances by one percent per call and ignores the elapsed time, so the reveal lasts a fixed
// number of frames: 99 calls raise the bar from 0 to 99, and the 100th goes to finish(). A lower
// frame rate makes it slower.
void HomeView::update(float) {
    auto* bar = dynamic_cast<eng::LoadingBar*>(part("biaoti"));
    if (!bar) return;
    const float p = bar->getPercent();
    // The exact float comparison holds because the bar starts at 0 and grows in whole steps of 1,
    // which floats represent exactly. Another step size or a fractional start could miss 100 and
    // never reach finish(). Once finish() has filled the bar, p + 1 is 101, so the finale is not
    // repeated.
    if (p + 1.f == 100.f) {
        finish();
        return;
    }
    bar->setPercent(p + 1.f);
    eng::Node* nodePar = part(kNodePar);
    if (!nodePar) return;
    const float percent = bar->getPercent();
    const eng::Size size = bar->getContentSize();
    if (bar->getRotationSkewX() == 0.f) {
        // The percentage was read again after the step, so the carrier matches the new edge: x
        // 200, width 400 and 25 % give 300. This assumes that the bar's position is its left end.
        nodePar->setPosition(bar->getPositionX() + size.width * percent / 100.f, bar->getPositionY());
    } else {
        nodePar->setRotation(bar->getRotationSkewX());
        // A turned bar fills downwards, so the offset is subtracted from y: y 500, height 300 and
        // 50 % give 350.
        nodePar->setPosition(bar->getPositionX(), bar->getPositionY() - size.height * percent / 100.f);
    }
}

void HomeView::finish() {
    const eng::Size win = eng::Engine::instance().windowSize();
    const float s = ScreenManager::getScreenSmallScale(1024, 680);
    // Node positions are in layout units, so the window size is divided by the fit factor: a
    // height of 1360 at factor 2 is 680 layout units. Moves by W or H thus span the whole window.
    const float W = win.width / s, H = win.height / s;
    SoundManager* sound = SoundManager::getInstance();

    if (eng::Node* start = part("kaishi")) {
        // Lifting by H and then moving by -H cancel out, so the button ends exactly where the
        // layout put it. Opacity 255 comes last in the sequence, which keeps taps off while it
        // falls.
        start->setPositionY(start->getPositionY() + H);
        start->runAction(eng::Sequence::create(
            eng::Show::create(), eng::EaseBackOut::create(eng::MoveBy::create(1.f, eng::Vec2(0.f, -H))),
            eng::Call::create([start] { start->setOpacity(255); })));
    }
    if (eng::Node* ren1 = part("ren1")) {
        ren1->setPositionX(ren1->getPositionX() - W);
        ren1->setVisible(true);
        ren1->runAction(eng::Sequence::create(
            eng::Delay::create(0.5f), eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
            eng::EaseOut::create(eng::MoveBy::create(0.75f, eng::Vec2(W, 0.f)), 4.f)));
    }
    if (eng::Node* ren2 = part("ren2")) {
        ren2->setPositionX(ren2->getPositionX() + W);
        ren2->setVisible(true);
        ren2->runAction(eng::Sequence::create(
            eng::Delay::create(0.75f), eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
            eng::EaseOut::create(eng::MoveBy::create(0.75f, eng::Vec2(-W, 0.f)), 4.f)));
    }
    if (eng::Node* shan = part("shan")) {
        shan->runAction(eng::RepeatForever::create(eng::Blink::create(1.f, 3)));
        shan->setVisible(true);
    }
    sound->playEffect("anniutanru.mp3");
    if (eng::Node* start = part("kaishi"))
        start->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.75f, 1.f), eng::ScaleTo::create(0.75f, 1.04f))));
    sound->playEffect("chuxian.mp3");

    auto* bar = dynamic_cast<eng::LoadingBar*>(part("biaoti"));
    if (bar) bar->setPercent(100.f);
    eng::Node* nodePar = part(kNodePar);
    if (auto* par = dynamic_cast<eng::ParticleSystem*>(nodePar ? nodePar->getChildByName("par") : nullptr)) {
        // Automatic removal is switched on before the duration is cut to 0, so it is already in
        // force when the emission ends.
        par->setAutoRemoveOnFinish(true);
        par->setDuration(0.f);
    }
    if (!bar) return;
    if (eng::Node* glow = ParManager::getInstance()->addNodeParticle("particle/kaichang/particle_timu.plist", bar,
                                                                     0.5f, 0.5f)) {
        glow->setRotation(0.f);
        glow->setScale(1.f, 1.5f);
    }
    bar->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.3f, 1.02f), eng::ScaleTo::create(0.3f, 0.98f), eng::Delay::create(1.5f))));
}

bool HomeView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* start = part("kaishi");
    // The null test must stay first, since the other two conditions use the node.
    if (!start || !getIsClickNode(start, touch->getLocation()) || start->getOpacity() != 255) return false;
    setClickNode(start);
    return true;
}

// The position is not tested again: a touch that began on the button starts the game even if the
// finger has slid off it.
void HomeView::onTouchEnded(eng::Touch*) {
    eng::Node* click = getClickNode();
    if (click && click->getName() == "kaishi") onStart();
}

void HomeView::onStart() {
    // Touches go off before anything else, so a second tap during the 1.5 s wait cannot queue
    // another scene change.
    clearEvent(true);
    SoundManager::getInstance()->playEffect("kaishi.mp3");
    eng::Node* start = part("kaishi");
    if (!start) return;
    ParManager::getInstance()->addParticle("particle/kaichang/particle_kaishi.plist", start);
    EffectManager::getInstance()->playToFlatToInit(start, 1.f, 1.f);
    start->runAction(eng::Sequence::create(eng::Delay::create(1.5f), eng::Call::create([] {
                                               ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
                                           })));
}
