/*
 * Runs the tool bar of a spa scene: it decides which tool a touch may pick, drags a copy of it and
 * applies its effect to the scene. The table kRows ties each tool's node name to its pick, move
 * and release handlers; onTouchBegan chooses a row by hit test, and later events find it again by
 * the dragged node's name. `step` says which tool tags are accepted, `busy` blocks new picks while
 * a result is pending, and `canShow` tells a delayed callback whether it may bring the bar back
 * itself. Most effects end in such a callback, which advances `step` and may turn the page.
 */
#include "games/care/qxgame_spa_tool_view.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/layout/timeline.h"
#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "engine/ui/loading_bar.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "games/care/qxgame_spa_mo_sha_view.h"
#include "games/care/qxgame_spa_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

// This place lies below "sy/jiaqi", the node that moveClip fades in, so the tip is tested against
// part of the clip itself.
constexpr const char* kClipTarget = "sy/jiaqi/qx_jiazi1";
constexpr const char* kPaste = "tool/tool1/wan/mianmoni";
// The order matters: entry n - 1 is butterfly n, and that number selects the layout file and the
// scene's butterfly layout.
constexpr const char* kButterflyTools[] = {"hudie1", "hudie2", "hudie3", "hudie4", "hudie5"};
// Bit s stands for step s: 0x380 covers 7 to 9 and 0x3E0000 covers 17 to 21. The tag ranges in
// isToolAllowed describe the same group, so both must change together.
constexpr unsigned kOpenSteps = 0x3E0380u;  // steps 7, 8, 9, 17 .. 21

std::string picture(const char* name) {
    return std::string(QXGAMESpaToolView::kPictures) + name;
}

// A null node gives an empty list, so callers can loop without a test. The list is a copy, so
// changes to the children during the loop do not disturb it.
std::vector<eng::Node*> childrenOf(eng::Node* node) {
    return node ? node->getChildren() : std::vector<eng::Node*>{};
}

// The butterfly's number 1 .. 5 from its tool name, 0 for another name.
int butterflyNumber(const std::string& name) {
    for (int n = 1; n <= 5; ++n)
        if (name == kButterflyTools[n - 1]) return n;
    return 0;
}

// The shadow is a node of its own and does not follow the tool's scale; without the second call it
// would stay behind when the tool shrinks to 0. The tool must not be null, a missing shadow is
// fine.
void setScaleWithShadow(eng::Node* tool, float scale) {
    tool->setScale(scale);
    if (eng::Node* shadow = BaseView::getYingZi(tool)) shadow->setScale(scale);
}

void scaleWithShadow(eng::Node* tool, float time, float scale) {
    tool->runAction(eng::ScaleTo::create(time, scale));
    if (eng::Node* shadow = BaseView::getYingZi(tool)) shadow->runAction(eng::ScaleTo::create(time, scale));
}

}  // namespace

QXGAMESpaToolView* QXGAMESpaToolView::create() {
    return BaseView::createView<QXGAMESpaToolView>();
}

QXGAMESpaToolView::QXGAMESpaToolView()
    : CareToolBarView([] {
          // The slide settings are built by a lambda called on the spot, because the base class
          // needs them before any member of this class exists. It captures nothing and must not
          // use the view.
          CareBarSlides s;
          s.showDelay = 0.f;
          s.showBgFrom = {502.f, -217.6f};
          s.showBgTo = {512.f, 7.04f};
          s.showBgTime = 0.3f;
          s.hideBgTo = {502.f, -192.96f};
          s.visibleBgFrom = {502.f, -192.96f};
          s.invisibleBgTo = {512.f, -192.96f};
          s.checkMarks = false;
          // Page 5 takes the hair clip off and brings the forelock back.
          s.pageFades = {{5, "sy/jiaqi", 0, 0.5f}, {5, "ma/qx_liuhai", 255, 0.5f}};
          return s;
      }()) {}

void QXGAMESpaToolView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);
    // The bowl and the sprayer start out empty. Their fillings are hidden, not removed, so they
    // can still be found by path later.
    if (eng::Node* paste = findBar(kPaste)) paste->setVisible(false);
    if (eng::Node* filled = findBar("tool/tool4/penwu/se")) filled->setVisible(false);
}

void QXGAMESpaToolView::onExit() {
    // The canvas is kept by a shared manager that outlives this view, so a half-painted mask has
    // to be cleared by name when the view leaves.
    DrawManager::getInstance()->clearDrawImage(kMaskCanvas);
    CareToolBarView::onExit();
}

// Null when the view has no parent or sits in another kind of scene, so each caller has to test
// the result.
QXGAMESpaView* QXGAMESpaToolView::spaScene() const {
    return dynamic_cast<QXGAMESpaView*>(getParent());
}

bool QXGAMESpaToolView::isToolAllowed(int tag) const {
    // In the open steps any tool of the group may be used in any order: at step 8 a tool with tag
    // 20 is accepted and one with tag 11 is refused. At step 11 the bit is clear and only tag 11
    // passes. The range test comes first because shifting by a negative or too large step is
    // undefined.
    if (step >= 0 && step <= 21 && ((kOpenSteps >> step) & 1u)) return (tag >= 7 && tag <= 9) || (tag >= 17 && tag <= 21);
    return tag == step;
}

// Starts two parallel sequences of 4 s each, one on the clock (0.5 grow, 3 wait, 0.5 shrink) and
// one on its hand (0.5 wait, 3 turn, 0.5 wait), with one optional callback at the end of each.
// Without a clock node neither callback runs; without a hand `handThen` does not. Callers time
// their own fades to the same 4 s.
void QXGAMESpaToolView::runClock(const std::function<void()>& then, const std::function<void()>& handThen) {
    eng::Node* clock = findScene("sy/zhong");
    if (!clock) return;
    // Ends an earlier run, so its callback cannot fire in the middle of this one, and lets the
    // clock grow from nothing again.
    clock->stopAllActions();
    clock->setScale(0.f);
    clock->setVisible(true);
    std::vector<eng::Action*> parts{eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)), eng::Delay::create(3.f),
                                    eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f))};
    // An empty function is left out, because calling it at the end of the sequence would throw.
    if (then) parts.push_back(eng::Call::create(then));
    clock->runAction(eng::Sequence::create(parts));
    if (eng::Node* hand = clock->getChildByName("zhen")) {
        hand->stopAllActions();
        // A full turn brings the hand back to its starting angle, so the next run begins from the
        // same position.
        std::vector<eng::Action*> turn{eng::Delay::create(0.5f), eng::RotateBy::create(3.f, 360.f), eng::Delay::create(0.5f)};
        if (handThen) turn.push_back(eng::Call::create(handThen));
        hand->runAction(eng::Sequence::create(turn));
    }
}

// ---------------------------------------------------------------- rows

using Bar = QXGAMESpaToolView;

// In the order a pick tries them: the first tool whose hit test holds acts. A row with a picture
// slides the bar out and drags that copy before its pick's work; the others pick by themselves.
const CareToolRow<Bar> QXGAMESpaToolView::kRows[] = {
    // name           picture               scale keepVisible tip           loop
    {"fajia",         "",                   1.2f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::armClip, &Bar::moveClip, nullptr},
    {"wan",           nullptr,              1.f,  false, {-0.3f, 0.3f}, nullptr,
     &Bar::hitBowl, &Bar::pickBowl, nullptr, nullptr},
    {"shuazi",        nullptr,              1.f,  false, {-0.7f, 0.7f}, nullptr,
     nullptr, &Bar::pickBrush, &Bar::moveBrush, &Bar::releaseBrush},
    {"caomei",        "qx_caom1.png",       1.2f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::armFruit, &Bar::moveFruit, nullptr},
    {"chengzi",       "qx_chengzi1.png",    1.2f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::armFruit, &Bar::moveFruit, nullptr},
    {"xiangjiao",     "qx_xiangjiao1.png",  1.2f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::armFruit, &Bar::moveFruit, nullptr},
    {"moshagao",      "qx_moshag.png",      1.2f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::armTube, &Bar::moveTube, nullptr},
    {"moshagaoshua",  "qx_moahashua.png",   1.5f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::armScrubBrush, &Bar::moveScrubBrush, &Bar::releaseScrubBrush},
    {"penwu",         nullptr,              1.2f, false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::pickSprayer, &Bar::moveSprayer, &Bar::releaseSprayer},
    {"hudie1",        nullptr,              1.f,  false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::tapButterfly, &Bar::moveButterfly, nullptr},
    {"hudie2",        nullptr,              1.f,  false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::tapButterfly, &Bar::moveButterfly, nullptr},
    {"hudie3",        nullptr,              1.f,  false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::tapButterfly, &Bar::moveButterfly, nullptr},
    {"hudie4",        nullptr,              1.f,  false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::tapButterfly, &Bar::moveButterfly, nullptr},
    {"hudie5",        nullptr,              1.f,  false, {-0.3f, 0.3f}, nullptr,
     nullptr, &Bar::tapButterfly, &Bar::moveButterfly, nullptr},
};

bool QXGAMESpaToolView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled || busy) return false;
    const eng::Vec2 at = touch->getLocation();
    // This pass looks at all tools under the finger before one is picked. A single refused tool
    // there shakes and ends the touch, even if an allowed tool overlaps it.
    for (eng::Node* tool : getTools()) {
        if (!BaseView::getIsClickNode(tool, at)) continue;
        if (!isToolAllowed(tool->getTag())) {
            EffectManager::getInstance()->shakeNode(tool);
            return false;
        }
    }
    for (const CareToolRow<Bar>& row : kRows) {
        eng::Node* tool = getTool(row.name);
        // A row whose tool is missing or not hit is passed over, so where tools overlap the order
        // of the table decides.
        if (tool && rowHit(row, tool, at)) return pickRow(row, touch, tool, kPictures);
    }
    return false;
}

void QXGAMESpaToolView::onTouchMoved(eng::Touch* touch) {
    // Stored before the base class handles the move, because brushLoadedEnd runs from a timer
    // without a touch and needs the last finger position to begin its stroke.
    finger_ = touch->getLocation();
    CareToolBarView::onTouchMoved(touch);
}

void QXGAMESpaToolView::onToolMoved(eng::Touch* touch) {
    // The lookup goes by node name, so a tool renamed in the layout without its row loses its move
    // and release handling.
    if (const CareToolRow<Bar>* row = findRow(kRows, getDropNode()->getName())) moveRow(*row, touch);
}

void QXGAMESpaToolView::onToolReleased(eng::Touch* touch) {
    if (const CareToolRow<Bar>* row = findRow(kRows, getDropNode()->getName())) releaseRow(*row);
}

// ---------------------------------------------------------------- picks

bool QXGAMESpaToolView::armClip(eng::Touch*, eng::Node*) {
    if (eng::Node* onHead = findScene("sy/jiaqi")) EffectManager::getInstance()->playShanShuo(onHead);
    if (eng::Node* target = findScene(kClipTarget)) ParManager::getInstance()->addEffTiShi(target, 1.f);
    return true;
}

bool QXGAMESpaToolView::hitBowl(eng::Node* bowl, eng::Vec2 at) const {
    // The step is part of the hit test, so outside step 2 the bowl counts as not touched and
    // onTouchBegan goes on to the rows after it.
    return BaseView::getIsClickNodeCircle(bowl, at, 150.f) && step == 2;
}

// The face-mask pop-up opens with the bar out; its report brings the bar back.
bool QXGAMESpaToolView::pickBowl(eng::Touch*, eng::Node*) {
    HideUI();
    openPopup<QXGAMESpaMianMoView>();
    busy = false;
    return false;
}

// Loaded, the brush paints the mask; unloaded, it goes to the bowl first with the bar kept up.
bool QXGAMESpaToolView::pickBrush(eng::Touch* touch, eng::Node* brush) {
    ParManager* par = ParManager::getInstance();
    if (brushLoaded) {
        HideUI();
        // Sets the start of the stroke before the first move reaches moveLoadedBrush, which draws
        // from then on.
        DrawManager::getInstance()->onDrawBegan(touch->getLocation());
        startDrag(touch, brush, picture("qx_mianmoshua.png"), false, 1.f);
        if (eng::Node* mask = findScene("ma/mianmo")) par->addGuideTiShi(mask, 1.f);
        // Must follow startDrag, since the particles are attached to the copy that the drag uses.
        par->addNodeParticle(kBrushParticle, getDropingView(), 0.1f, 0.9f);
    } else {
        // brushLoadedEnd reads this flag to choose between growing the tool back on the bar and
        // carrying on with the drag.
        canShow = false;
        busy = true;
        startDrag(touch, brush, picture("qx_mianmoshua_2.png"), false, 1.f);
        if (eng::Node* paste = findBar(kPaste)) par->addGuideTiShi(paste, 1.f);
        // The anchor fits the (-0.7, -0.7) tip that moveUnloadedBrush tests. Once loaded,
        // brushLoadedEnd switches to (0.8, 0.2), which fits the row's (-0.7, 0.7) tip, so anchor
        // and tip offset must be changed as a pair.
        if (eng::Sprite* copy = getDropingView()) copy->setAnchorPoint({0.8f, 0.8f});
    }
    return true;
}

// Every slice place not yet at 255 is cleared; the fruit's unplaced slices blink.
bool QXGAMESpaToolView::armFruit(eng::Touch*, eng::Node* fruit) {
    // The slice names are built from the tag: a fruit with tag 7 owns "7_1" and "7_2".
    const std::string t = std::to_string(fruit->getTag());
    eng::Node* places = findScene("sy/shuiguo");
    for (eng::Node* slice : childrenOf(places)) {
        // Full opacity is the mark placeSlice leaves on a placed slice, so slices laid earlier
        // stay. The others may still be blinking from a previous pick and are reset, with the
        // actions stopped first so they cannot change the opacity again.
        if (slice->getOpacity() == 255) continue;
        slice->stopAllActions();
        slice->setOpacity(0);
        slice->setVisible(false);
    }
    if (places) {
        if (!secondSlicePlaced) EffectManager::getInstance()->playShanShuo(places->getChildByName(t + "_2"));
        if (!firstSlicePlaced) EffectManager::getInstance()->playShanShuo(places->getChildByName(t + "_1"));
    }
    return true;
}

bool QXGAMESpaToolView::armTube(eng::Touch*, eng::Node*) {
    if (eng::Node* spots = findScene("sy/moshagao")) {
        spots->setVisible(true);
        // moveTube sets a used marker's tag to 0, so only the places still without paste blink.
        for (eng::Node* m : spots->getChildren())
            if (m->getTag() != 0 && m->getName() == "tishi") EffectManager::getInstance()->playShanShuo(m);
    }
    return true;
}

// Hints on the paste spots; the progress bar "jdt" fades in at 0 %.
bool QXGAMESpaToolView::armScrubBrush(eng::Touch*, eng::Node*) {
    // Tag 0 marks a spot that moveScrubBrush has already rubbed away, so it gets no hint.
    for (eng::Node* s : childrenOf(findScene("sy/moshagao")))
        if (s->getTag() != 0 && s->getName() == "moshagao") ParManager::getInstance()->addEffTiShi(s, 0.65f);
    // Set up only while the bar is hidden: putting the brush down and picking it up again halfway
    // keeps the progress shown.
    if (eng::Node* jdt = findScene("jdt"); jdt && !jdt->isVisible()) {
        jdt->setOpacity(0);
        jdt->setVisible(true);
        jdt->runAction(eng::FadeTo::create(0.5f, 255));
        if (auto* bar = dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading"))) bar->setPercent(0.f);
    }
    return true;
}

// Empty, the sprayer opens the flower-spray pop-up with the bar kept up; filled, it is dragged.
bool QXGAMESpaToolView::pickSprayer(eng::Touch* touch, eng::Node* sprayer) {
    if (!sprayerFilled) {
        openPopup<QXGAMESpaMoShaView>();
        busy = false;
        return false;
    }
    HideUI();
    startDrag(touch, sprayer, picture("qx_penwuqi.png"), false, 1.2f);
    if (eng::Node* body = findScene("ma/st")) ParManager::getInstance()->addEffTiShi(body, 1.2f);
    return true;
}

// A tapped butterfly flies off (never dragged); with none left the bar slides out for good.
bool QXGAMESpaToolView::tapButterfly(eng::Touch*, eng::Node* tool) {
    // The number comes from the tool's name, and the rows using this pick carry just the five
    // listed names, so it is 1 to 5 here.
    const int n = butterflyNumber(tool->getName());
    QXGAMESpaView* scene = spaScene();
    ParManager::getInstance()->addWanChengXiaoParticle(tool, true);
    SoundManager::getInstance()->playClickTool();
    if (eng::Node* shadow = BaseView::getYingZi(tool)) shadow->setVisible(false);
    // Hidden before the count at the end of this method, which looks for tools still visible; this
    // one must no longer be among them.
    tool->setVisible(false);
    eng::Node* layout = scene ? scene->getButterflyLayout(n) : nullptr;
    if (scene) scene->stageTapsOn = true;
    if (layout) {
        layout->setVisible(true);
        eng::Timeline* timeline =
            ReaderManager::getActionFromStudio("qx_csb/2_hudie_" + std::to_string(n) + ".csb", false);
        layout->runAction(timeline);
        timeline->play("animation1", false);
    }
    // The callback keeps only the number and looks up scene and layout again, since either may be
    // gone when it fires. Butterfly 2 gets 2.5 s before its next animation, the others 2 s.
    later(n == 2 ? 2.5f : 2.f, [this, n] {
        QXGAMESpaView* s = spaScene();
        eng::Node* l = s ? s->getButterflyLayout(n) : nullptr;
        if (!l) return;
        // Butterflies 2 to 5 go on to a looping second animation in their own layout. Butterfly 1
        // has its layout hidden and is replaced by a separate flying node that waits for a tap.
        if (n != 1) {
            if (auto* t = dynamic_cast<eng::Timeline*>(l->getActionByTag(ReaderManager::kTimelineTag)))
                t->play("animation2", true);
            return;
        }
        l->setVisible(false);
        eng::Node* ui = s->getUINode();
        eng::Node* rest = findNodeByPath(l, "sy/hudie/st");
        eng::Node* flying = ReaderManager::getActionNodeFromStudio("qx_csb/2_hudie_fei_anim1.csb", ALIGN_NONE,
                                                                   SCALE_NONE, true, 1024, 680);
        flying->setName(QXGAMESpaView::kClickAnim);
        ui->addChild(flying);
        // The resting place is given in another parent's space, so it goes through world space
        // into that of the UI node; the flying butterfly then starts where the old one sat.
        if (rest && rest->getParent()) flying->setPosition(ui->toNode(rest->getParent()->toWorld(rest->getPosition())));
        HeadManager::getInstance()->addClickHead(flying, HEAD_CENTER);
    });
    bool anyLeft = false;
    // Any tool still visible keeps the bar; after the last butterfly none is left and the bar
    // goes.
    for (const char* name : kButterflyTools)
        if (eng::Node* t = getTool(name); t && t->isVisible()) anyLeft = true;
    if (!anyLeft) setUIVisible(false);
    return false;
}

// ---------------------------------------------------------------- moves

// A dragged butterfly (no pick starts one) settles on its spot within circle 150.
void QXGAMESpaToolView::moveButterfly(eng::Touch*, eng::Vec2 tip) {
    eng::Node* tool = getDropNode();
    eng::Node* spots = findScene("sy/hudie");
    eng::Node* spot = spots ? spots->getChildByTag(tool->getTag()) : nullptr;
    if (!spot || !BaseView::getIsClickNodeCircle(spot, tip, 150.f)) return;
    busy = true;
    if (QXGAMESpaView* scene = spaScene()) scene->stageTapsOn = true;
    getDropingView()->setVisible(false);
    setScaleWithShadow(tool, 0.f);
    spot->setOpacity(255);
    ParManager::getInstance()->removeEffTiShi(spot);
    ParManager::getInstance()->addWanChengXiaoParticle(spot, true);
    HeadManager::getInstance()->addClickHead(spot, HEAD_CENTER);
}

// The finger itself (not a tip) on the body sprays it; the step ends 2 s later.
void QXGAMESpaToolView::moveSprayer(eng::Touch* touch, eng::Vec2) {
    eng::Node* body = findScene("ma/st");
    if (!body || !BaseView::getIsClickNode(body, touch->getLocation())) return;
    ParManager::getInstance()->removeEffTiShi(body);
    getDropingView()->setVisible(false);
    busy = true;
    // Set as soon as the body is hit and not when the mist ends, because releaseSprayer compares
    // against this value.
    step = 21;
    SoundManager::getInstance()->playLoopEffect(kSprayLoop);
    eng::Node* mist = ReaderManager::getActionNodeFromStudio("qx_csb/2_penwu_anim.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT,
                                                             true, 1024, 680);
    if (CareSceneView* scene = getSceneView()) scene->addChild(mist);
    // The counted reference keeps the mist alive until the callback, even if its parent lets go of
    // it first, so removing it there works on a valid node.
    eng::RefPtr<eng::Node> held(mist);
    later(2.f, [this, held] {
        if (eng::Node* st = findScene("ma/st")) ParManager::getInstance()->addWanChengParticle(st, true);
        SoundManager::getInstance()->stopLoopEffect(kSprayLoop);
        held->removeFromParent(true);
        busy = false;
        if (canShow) {
            showUI();
            pageToLater(5, 0.5f);
        }
    });
}

// Each spot within circle 180 loses 2 of its 100 per move; the bar and the overlay show the
// progress; 100 % finishes the step.
void QXGAMESpaToolView::moveScrubBrush(eng::Touch*, eng::Vec2 tip) {
    eng::Node* spots = findScene("sy/moshagao");
    if (!spots) return;
    eng::Node* jdt = findScene("jdt");
    auto* bar = jdt ? dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading")) : nullptr;
    for (eng::Node* s : spots->getChildren()) {
        const int t = s->getTag();
        if (t == 0 || s->getName() != "moshagao" || !BaseView::getIsClickNodeCircle(s, tip, 180.f)) continue;
        // The tag serves as an array index below, so a value outside the range is logged and
        // skipped instead of reaching past scrubLeft.
        if (t < 1 || t > kPasteSpots) {
            eng::log("spa scrub: paste spot tag %d outside 1..%d", t, kPasteSpots);
            continue;
        }
        // A reference, so the subtraction is kept between moves. From 100, the first move draws
        // the spot at 100 and leaves 98; the 50th draws it at 2 and leaves 0, which hides it and
        // sets its tag to 0 so that it is not hit again.
        int& left = scrubLeft[t - 1];
        if (left >= 0) {
            s->setOpacity(static_cast<uint8_t>(left));
            left -= 2;
            if (left <= 0) {
                ParManager::getInstance()->removeEffTiShi(s);
                s->setVisible(false);
                s->setTag(0);
            }
        }
        int sum = 0;
        for (int v : scrubLeft) sum += v;
        // 700 is seven spots of 100 each and has to follow kPasteSpots. One spot rubbed away
        // leaves 600, which is about 14.3 %; one move over a single fresh spot leaves 698, about
        // 0.29 %.
        const float percent = (700.f - static_cast<float>(sum)) / 700.f * 100.f;
        if (bar) bar->setPercent(percent);
        SoundManager::getInstance()->playTimeEffect("shua.mp3", 0.3f);
        // The value is read back from the bar so that overlay and bar agree; without a bar the
        // computed one is used. At 50 % the overlay's opacity is 127.
        const float shown = bar ? bar->getPercent() : percent;
        if (eng::Node* overlay = spots->getChildByName("qx_moshagao")) {
            overlay->setVisible(true);
            overlay->setOpacity(static_cast<uint8_t>(static_cast<int>(shown * 255.f / 100.f)));
        }
        if (shown >= 100.f) {
            finishScrub();
            return;
        }
    }
}

void QXGAMESpaToolView::finishScrub() {
    eng::Node* spots = findScene("sy/moshagao");
    for (eng::Node* s : childrenOf(spots)) {
        ParManager::getInstance()->removeEffTiShi(s);
        s->setVisible(false);
    }
    eng::Node* overlay = spots ? spots->getChildByName("qx_moshagao") : nullptr;
    if (overlay) {
        overlay->setVisible(true);
        overlay->setOpacity(255);
    }
    getDropingView()->setVisible(false);
    if (eng::Node* jdt = findScene("jdt")) {
        // The percentage is reset only after the bar is hidden, so the drop to 0 is not seen. The
        // sequence runs on the captured node itself, so that node still exists when the callback
        // is called.
        jdt->runAction(eng::Sequence::create(eng::FadeTo::create(0.5f, 0), eng::Hide::create(), eng::Call::create([jdt] {
            if (auto* bar = dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading"))) bar->setPercent(0.f);
        })));
    }
    // Keeps other tools from being picked during the 4 s in which the clock runs and the overlay
    // fades.
    busy = true;
    SoundManager::getInstance()->playLoopEffect(kClockLoop);
    runClock(nullptr, [] { SoundManager::getInstance()->stopLoopEffect(kClockLoop); });
    if (!overlay) return;
    // These delays add up to 4 s like runClock's, so the overlay is gone when the clock is. A
    // change to one needs the same change in the other.
    overlay->runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::FadeTo::create(3.f, 0), eng::Delay::create(0.5f), eng::Call::create([this, overlay] {
            ParManager::getInstance()->addWanChengParticle(overlay, true);
            // Set at the end of the fade, not at its start, so that releaseScrubBrush can tell
            // whether the step is over. If `canShow` is false at this moment, the page turn is
            // left to that release.
            step = 12;
            busy = false;
            if (canShow) {
                showUI();
                pageToLater(4, 0.5f);
            }
        })));
}

// The first marker within circle 200 lays its paste spot (1 s); the seventh finishes the step.
void QXGAMESpaToolView::moveTube(eng::Touch*, eng::Vec2 tip) {
    eng::Node* spots = findScene("sy/moshagao");
    if (!spots) return;
    for (eng::Node* m : spots->getChildren()) {
        if (m->getTag() == 0 || m->getName() != "tishi" || !BaseView::getIsClickNodeCircle(m, tip, 200.f)) continue;
        eng::Node* spot = nullptr;
        // The spot is found through the marker's tag, so this search has to come before the
        // marker's tag is set to 0 below.
        for (eng::Node* p : spots->getChildren())
            if (p->getName() == "moshagao" && p->getTag() == m->getTag()) {
                spot = p;
                break;
            }
        busy = true;
        ++pasteSpotsLaid;
        getDropingView()->setVisible(false);
        // The marker may still be blinking from armTube; stopping that first keeps it from
        // becoming visible again.
        m->stopAllActions();
        m->setTag(0);
        m->setOpacity(0);
        m->setVisible(false);
        // Stays empty when no spot matches, and the callback tests for that. Otherwise it keeps
        // the animation alive until it is removed.
        eng::RefPtr<eng::Node> anim;
        if (spot) {
            eng::Node* a =
                ReaderManager::getActionNodeFromStudio("qx_csb/2_dimosha_anim.csb", ALIGN_NONE, SCALE_NONE, false, 1024, 680);
            a->setScale(1.3f);
            a->setPosition(spot->getPosition());
            spot->getParent()->addChild(a);
            anim = a;
        }
        SoundManager::getInstance()->playEffect("Brackenmere/diyaoshui.mp3");
        later(1.f, [this, spot, anim] {
            if (anim) anim->removeFromParent(true);
            busy = false;
            if (spot) {
                ParManager::getInstance()->addWanChengXiaoParticle(spot, true);
                spot->setOpacity(255);
                spot->setVisible(true);
            }
            // There are three ways on: the seventh spot moves to step 11 and brings the bar back
            // if allowed; an earlier spot with `canShow` set brings the bar back; an earlier spot
            // without it shows the copy again, so the same drag can go on to the next marker.
            if (pasteSpotsLaid == kPasteSpots) {
                if (eng::Node* st = findScene("ma/st")) ParManager::getInstance()->addWanChengParticle(st, true);
                step = 11;
                if (canShow) showUI();
            } else if (canShow) {
                showUI();
            } else if (eng::Sprite* copy = getDropingView()) {
                copy->setVisible(true);
            }
        });
        // One marker is served per move. Leaving here also keeps the loop from running on after
        // the animation was added to the same parent.
        return;
    }
}

bool QXGAMESpaToolView::placeSlice(eng::Node* slice, eng::Vec2 tip) {
    if (!slice || !BaseView::getIsClickNode(slice, tip)) return false;
    slice->stopAllActions();
    ParManager::getInstance()->addWanChengXiaoParticle(slice, true);
    // Besides showing the slice in full, this value tells armFruit that it has been placed.
    slice->setOpacity(255);
    return true;
}

// Places the fruit's two slices; both placed runs the clock, then the slices take taps.
void QXGAMESpaToolView::moveFruit(eng::Touch*, eng::Vec2 tip) {
    eng::Node* places = findScene("sy/shuiguo");
    if (!places) return;
    const std::string t = std::to_string(getDropNode()->getTag());
    eng::Node* first = places->getChildByName(t + "_1");
    // The flag is tested first, so a placed slice does not burst again on later moves. One tip
    // position may place both slices if it lies inside both.
    if (!firstSlicePlaced && placeSlice(first, tip)) firstSlicePlaced = true;
    if (!secondSlicePlaced) {
        if (!placeSlice(places->getChildByName(t + "_2"), tip)) return;
        secondSlicePlaced = true;
    }
    // Moves keep coming after the second slice is down. The first of them finds `busy` false and
    // starts the clock, and the following ones stop here, so the clock starts once.
    if (!firstSlicePlaced || busy) return;
    SoundManager::getInstance()->playLoopEffect(kClockLoop);
    busy = true;
    runClock(
        [this, first] {
            QXGAMESpaView* scene = spaScene();
            if (scene) scene->fruitTapsOn = true;
            SoundManager::getInstance()->stopLoopEffect(kClockLoop);
            if (first) HeadManager::getInstance()->addClickHead(first, HEAD_CENTER);
            if (scene) scene->stageTapsOn = true;
        },
        nullptr);
}

void QXGAMESpaToolView::moveBrush(eng::Touch* touch, eng::Vec2 tip) {
    // The unloaded path gets the whole touch and not the tip, because it works out a tip with an
    // offset of its own.
    if (brushLoaded) moveLoadedBrush(tip);
    else moveUnloadedBrush(touch);
}

// Paints at the tip into the mask; a tip on the mask marks it touched.
void QXGAMESpaToolView::moveLoadedBrush(eng::Vec2 tip) {
    auto* mask = dynamic_cast<eng::Sprite*>(findScene("ma/mianmo"));
    if (mask && BaseView::getIsClickNode(mask, tip)) {
        ParManager::getInstance()->removeGuideTiShi(mask);
        ParManager::getInstance()->removeEffTiShi(mask);
        SoundManager::getInstance()->playTimeEffect("shua.mp3", 0.3f);
        // releaseBrush finishes the mask only if this is set, so a stroke that never reached the
        // face can be tried again.
        maskTouched = true;
        busy = true;
    }
    // Called for each move, on the mask or off it, so the stroke follows the tip across the edge.
    DrawManager::getInstance()->drawImage(mask, tip, kMaskCanvas, kMaskPicture, DRAWTYPE_COPY, 15, true);
}

// The tip (-0.7, -0.7) on the bowl's paste loads the brush.
void QXGAMESpaToolView::moveUnloadedBrush(eng::Touch* touch) {
    eng::Node* paste = findBar(kPaste);
    if (!paste || !BaseView::getIsClickNode(paste, getTipPoint(touch, -0.7f, -0.7f))) return;
    eng::Node* brush = getDropNode();
    eng::Node* bowl = paste->getParent();
    ParManager::getInstance()->removeGuideTiShi(paste);
    getDropingView()->setVisible(false);
    setScaleWithShadow(brush, 0.f);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(brush)) sprite->setTexture("qx_2/qx_ui/qx_shuazi1.png");
    // From here on picks and moves take the loaded path, although the visible change comes with
    // brushLoadedEnd a second later.
    brushLoaded = true;
    bowl->setVisible(false);
    ParManager::getInstance()->removeGuideTiShi(paste);
    eng::Node* anim =
        ReaderManager::getActionNodeFromStudio("qx_csb/2_mianmoshua_anim.csb", ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    anim->setPosition(bowl->getPosition());
    // Placed beside the bowl, as a child of the hidden bowl would not be seen.
    bowl->getParent()->addChild(anim);
    eng::RefPtr<eng::Node> held(anim);
    later(1.f, [this, held, bowl] {
        held->removeFromParent(true);
        bowl->setVisible(true);
        brushLoadedEnd();
    });
}

void QXGAMESpaToolView::brushLoadedEnd() {
    eng::Node* brush = getTool("shuazi");
    if (!brush) return;
    // With `canShow` set the brush is back on the bar and simply grows into view. Otherwise the
    // drag goes on: the tool gets its size at once, and the copy receives the loaded picture, the
    // new anchor and the particles.
    if (canShow) {
        scaleWithShadow(brush, 0.35f, 1.f);
        SoundManager::getInstance()->playClickToolDouDou();
        return;
    }
    setScaleWithShadow(brush, 1.f);
    eng::Sprite* copy = getDropingView();
    if (copy) {
        copy->setAnchorPoint({0.8f, 0.2f});
        ParManager::getInstance()->addNodeParticle(kBrushParticle, copy, 0.1f, 0.9f);
        copy->setVisible(true);
    }
    busy = false;
    HideUI();
    if (eng::Node* mask = findScene("ma/mianmo")) ParManager::getInstance()->addEffTiShi(mask, 1.f);
    if (copy) copy->setTexture(picture("qx_mianmoshua.png"));
    // The stroke begins where the finger holds the loaded brush.
    DrawManager::getInstance()->onDrawBegan(finger_);
}

// The tip on the clip's place puts the clip in and the forelock away; step 2 0.5 s later.
void QXGAMESpaToolView::moveClip(eng::Touch*, eng::Vec2 tip) {
    eng::Node* target = findScene(kClipTarget);
    if (!target || !BaseView::getIsClickNode(target, tip)) return;
    ParManager::getInstance()->removeEffTiShi(target);
    getDropingView()->setVisible(false);
    busy = true;
    if (eng::Node* forelock = findScene("ma/qx_liuhai")) forelock->runAction(eng::FadeTo::create(0.5f, 0));
    if (eng::Node* clip = findScene("sy/jiaqi")) {
        // Ends the blinking that armClip started, which would otherwise compete with the fade
        // below over the opacity.
        clip->stopAllActions();
        clip->setOpacity(0);
        clip->runAction(eng::FadeTo::create(0.5f, 255));
    }
    // Waits as long as both fades take, so step 2 opens when the forelock is gone and the clip is
    // fully in.
    later(0.5f, [this] {
        if (eng::Node* forelock = findScene("ma/qx_liuhai"))
            ParManager::getInstance()->addWanChengXiaoParticle(forelock, true);
        busy = false;
        step = 2;
        if (canShow) showUI();
    });
}

// ---------------------------------------------------------------- releases

void QXGAMESpaToolView::releaseScrubBrush() {
    // Takes effect when the clock ended with the finger still down: the step is already 12 and the
    // callback did not turn the page. An earlier release finds another step and does nothing.
    if (step == 12) pageToLater(4, 0.5f);
}

void QXGAMESpaToolView::releaseSprayer() {
    if (step == 21) pageToLater(5, 0.5f);
}

// A touched mask is whole at once; the clock runs, and the next page comes 6 s later.
void QXGAMESpaToolView::releaseBrush() {
    // Cleared before the test, so a brush let go without touching the mask can be picked again at
    // once.
    busy = false;
    if (!maskTouched) return;
    // The painted strokes are dropped and the mask sprite takes the full picture in their place,
    // so it looks complete however little was painted.
    DrawManager::getInstance()->clearDrawImage(kMaskCanvas);
    auto* mask = dynamic_cast<eng::Sprite*>(findScene("ma/mianmo"));
    if (mask) mask->setTexture(kMaskPicture);
    SoundManager::getInstance()->playLoopEffect(kClockLoop);
    runClock(nullptr, nullptr);
    // Lasts 4 s like the clock, with the fade running during the hand's 3 s turn.
    if (mask)
        mask->runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::FadeTo::create(3.f, 0), eng::Delay::create(0.5f)));
    // Step 0 is not an open step, so during the wait tools with other tags are refused with a
    // shake, even though `busy` is already false.
    step = 0;
    // Counted from the release: the sound stops at 4 s, the burst comes at 4.5, the bar at 5.5,
    // page 2 at 6 and step 7 at 6.5. The step is set last, so its tools are accepted only after
    // the page change has begun.
    runAction(eng::Sequence::create(
        {eng::Delay::create(4.f), eng::Call::create([] { SoundManager::getInstance()->stopLoopEffect(kClockLoop); }),
         eng::Delay::create(0.5f), eng::Call::create([this] {
             if (eng::Node* m = findScene("ma/mianmo")) ParManager::getInstance()->addWanChengXiaoParticle(m, true);
         }),
         eng::Delay::create(1.f), eng::Call::create([this] { showUI(); }), eng::Delay::create(0.5f),
         eng::Call::create([this] { pageTo(2); }), eng::Delay::create(0.5f), eng::Call::create([this] { step = 7; })}));
}
