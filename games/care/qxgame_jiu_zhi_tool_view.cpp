/*
 * Runs the treatment tool bar: a picked tool's name finds its row in kRows, and the row's methods
 * prepare the scene, do the work at the tip and tidy up at the release. Progress is held in step
 * and a few counters, and in the scene nodes themselves, whose visibility, opacity, scale or tag
 * tells later events what is left to do. Setting step marks a job as done, while busy is set
 * around cutting animations, pop-ups and the tweezers' last drop. The bone, ear and hoof
 * treatments are handed to pop-ups opened from the move methods.
 */
#include "games/care/qxgame_jiu_zhi_tool_view.h"

#include <cmath>
#include <new>

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "games/care/care_scene_view.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr const char* kWengWeng = "Brackenmere/wengweng.mp3";
// This name and the two below are given to nodes hung on a copy or on the bubble node, so that
// later events find them with getChildByName instead of a stored pointer.
constexpr const char* kScanWindow = "__tu";
constexpr const char* kHeldBurr = "__sprite";
constexpr const char* kFoamParticle = "par";

// Gives an empty list for null, so callers can loop over a scene node that was not found. The list
// is returned by value, so a loop is not disturbed when its body adds or removes children.
std::vector<eng::Node*> childrenOf(eng::Node* node) {
    return node ? node->getChildren() : std::vector<eng::Node*>{};
}

// An exact match, because opacity doubles as state: 255 means still to be worked on by the shower,
// the dryer or the comb, and those tools write 254 to take a node out of that state with hardly a
// visible change.
bool anyAt(eng::Node* parent, uint8_t opacity) {
    for (eng::Node* n : childrenOf(parent))
        if (n->getOpacity() == opacity) return true;
    return false;
}

// Emission stops; the system goes once its particles are gone.
void stopParticle(eng::Node* node) {
    // The cast gives null for a null node and for a node of another type, so both are ignored.
    if (auto* p = dynamic_cast<eng::ParticleSystem*>(node)) {
        p->stopSystem();
        p->setAutoRemoveOnFinish(true);
    }
}

// One cycle lasts 1.5 s and begins with the fade in, so it suits a node that starts at opacity 0.
// It does not end by itself; the move methods call stopAllActions on the marker that was hit.
eng::Action* pulseOpacity() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.75f, 255), eng::FadeTo::create(0.75f, 0)));
}

}  // namespace

QXGAMEJiuZhiToolView* QXGAMEJiuZhiToolView::create() {
    return BaseView::createView<QXGAMEJiuZhiToolView>();
}

QXGAMEJiuZhiToolView::QXGAMEJiuZhiToolView()
    : CareToolBarView([] {
          CareBarSlides s;
          s.extraMarkPairs = {{7, 5}, {11, 9}, {15, 13}};
          return s;
      }()) {}

void QXGAMEJiuZhiToolView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);
}

// ---------------------------------------------------------------- helpers

void QXGAMEJiuZhiToolView::armHidden(const char* path, uint8_t opacity, bool zeroScale) {
    for (eng::Node* n : childrenOf(findScene(path))) {
        // Hidden means not yet prepared. A node shown by an earlier pick is passed over, so the
        // progress kept in its opacity survives when the tool is put down and picked up again.
        if (n->isVisible()) continue;
        n->setVisible(true);
        n->setOpacity(opacity);
        if (zeroScale) n->setScale(0.f);
    }
}

void QXGAMEJiuZhiToolView::pulseHiddenMarkers(const char* path) {
    for (eng::Node* n : childrenOf(findScene(path))) {
        // Showing the marker is also what prevents a second endless pulse from being stacked on it
        // at the next pick.
        if (n->isVisible()) continue;
        n->setVisible(true);
        n->setOpacity(0);
        n->runAction(pulseOpacity());
    }
}

// ---------------------------------------------------------------- rows

using Bar = QXGAMEJiuZhiToolView;

// The tools in step order. Every pick slides the bar out and drags a copy of the row's picture.
const CareToolRow<Bar> QXGAMEJiuZhiToolView::kRows[] = {
    // name        picture               scale keepVisible tip            loop
    {"jiandao",    "qx_jiandao1.png",    1.2f, false, {-0.44f, 0.45f}, nullptr,
     nullptr, &Bar::armScissors, &Bar::moveScissors, &Bar::releaseScissors},
    {"bchao",      "qx_bchao4.png",      1.f,  false, {-0.3f, 0.3f},   kWengWeng,
     nullptr, &Bar::armProbe, &Bar::moveProbe, nullptr},
    {"bengdai",    "qx_dierye1.png",     1.f,  false, {-0.3f, 0.3f},   nullptr,
     nullptr, &Bar::armBandage, &Bar::moveBandage, &Bar::releaseBandage},
    {"dierjing",   "qx_mianqian.png",    1.f,  false, {-0.75f, 0.75f}, nullptr,
     nullptr, &Bar::armEarScope, &Bar::moveEarScope, nullptr},
    {"niezi",      "qx_jiazi2.png",      1.f,  false, {-0.8f, 0.69f},  nullptr,
     nullptr, &Bar::armTweezers, &Bar::moveTweezers, &Bar::releaseTweezers},
    {"piyangao",   "qx_piyangao.png",    1.f,  false, {-0.8f, -0.2f},  nullptr,
     nullptr, &Bar::armOintment, &Bar::moveOintment, nullptr},
    {"shengfaji",  "qx_shengfaji.png",   1.f,  false, {-0.75f, 0.75f}, "Brackenmere/penwu.mp3",
     nullptr, &Bar::armSpray, &Bar::moveSpray, &Bar::releaseSpray},
    {"muyuye",     "qx_haimian.png",     1.f,  true,  {-0.3f, 0.3f},   nullptr,
     nullptr, &Bar::armSponge, &Bar::moveSponge, nullptr},
    {"huasa",      "qx_huasa.png",       1.f,  false, {-0.8f, 0.3f},   "Brackenmere/sashui.mp3",
     nullptr, &Bar::armShower, &Bar::moveShower, nullptr},
    {"chuifeng",   "qx_chuifengji.png",  1.f,  false, {-0.94f, -0.2f}, "Brackenmere/chuifengji.mp3",
     nullptr, &Bar::armDryer, &Bar::moveDryer, nullptr},
    {"shuzi",      "qx_shuzi.png",       1.f,  false, {-0.5f, 0.5f},   nullptr,
     nullptr, nullptr, &Bar::moveComb, &Bar::releaseComb},
    {"banshou",    "qx_banshou.png",     1.f,  false, {-0.5f, 0.5f},   nullptr,
     nullptr, &Bar::armWrench, &Bar::moveWrench, nullptr},
};

bool QXGAMEJiuZhiToolView::onToolPicked(eng::Touch* touch, eng::Node* tool) {
    const CareToolRow<Bar>* row = findRow(kRows, tool->getName());
    // A tool name without a row refuses the pick, so no drag is started for it here.
    return row && pickRow(*row, touch, tool, kPictures);
}

void QXGAMEJiuZhiToolView::onToolMoved(eng::Touch* touch) {
    // Needs a drop node: its name is the key to the row.
    if (const CareToolRow<Bar>* row = findRow(kRows, getDropNode()->getName())) moveRow(*row, touch);
}

void QXGAMEJiuZhiToolView::onToolReleased(eng::Touch* touch) {
    if (const CareToolRow<Bar>* row = findRow(kRows, getDropNode()->getName())) releaseRow(*row);
}

// ---------------------------------------------------------------- picks (after the drag began)

void QXGAMEJiuZhiToolView::hintVisible(const char* path, float scale) {
    // Both uses of this keep their state in visibility: a cut thorn or a burr already taken is
    // hidden and gets no hint.
    for (eng::Node* n : childrenOf(findScene(path)))
        if (n->isVisible()) ParManager::getInstance()->addEffTiShi(n, scale);
}

void QXGAMEJiuZhiToolView::hintTagged(const char* path) {
    // treatSpots sets the tag of a treated spot to 0, so a spot that is still fading out gets no
    // new hint.
    for (eng::Node* n : childrenOf(findScene(path)))
        if (n->getTag() != 0) ParManager::getInstance()->addEffTiShi(n, 0.5f);
}

bool QXGAMEJiuZhiToolView::armScissors(eng::Touch*, eng::Node*) {
    hintVisible("zhuangtai/jinji", 0.75f);
    return true;
}

// The scan window "__tu" rides on the copy.
bool QXGAMEJiuZhiToolView::armProbe(eng::Touch*, eng::Node*) {
    eng::Sprite* window = eng::Sprite::create("qx_1/qx_shiyong/115x90.png");
    // This is the middle of the 115 x 90 rectangle that moveProbe samples: (38.77 + 153.77) / 2 =
    // 96.27 and (94.73 + 4.73) / 2 = 49.73. The two places have to change together.
    window->setPosition(96.27f, 49.73f);
    getDropingView()->addChild(window, 0, kScanWindow);
    return true;
}

bool QXGAMEJiuZhiToolView::armBandage(eng::Touch*, eng::Node*) {
    // moveBandage takes these effects back: it removes the hint, stops the node's actions and sets
    // its opacity to 255.
    if (eng::Node* baozha = findScene("shiyong/Bchao/baozha")) {
        EffectManager::getInstance()->playShanShuo(baozha);
        ParManager::getInstance()->addEffTiShi(baozha, 1.f);
    }
    return true;
}

bool QXGAMEJiuZhiToolView::armEarScope(eng::Touch*, eng::Node*) {
    pulseHiddenMarkers("shiyong/erman");
    return true;
}

bool QXGAMEJiuZhiToolView::armTweezers(eng::Touch*, eng::Node*) {
    hintVisible("zhuangtai/zacao", 0.5f);
    return true;
}

bool QXGAMEJiuZhiToolView::armOintment(eng::Touch*, eng::Node*) {
    hintTagged("zhuangtai/fayan");
    return true;
}

bool QXGAMEJiuZhiToolView::armSpray(eng::Touch*, eng::Node*) {
    if (eng::Node* p =
            ParManager::getInstance()->addNodeParticle("Brackenmere/penshui.plist", getDropingView(), 0.11f, 0.83f))
        p->setRotation(50.f);
    hintTagged("zhuangtai/liekou");
    return true;
}

bool QXGAMEJiuZhiToolView::armSponge(eng::Touch*, eng::Node*) {
    // Foam waits at opacity 1 and scale 0. moveSponge then raises the opacity at once, and the
    // first ScaleTo of its pulse makes the foam grow from nothing.
    armHidden("shiyong/parpao_node", 1, true);
    return true;
}

bool QXGAMEJiuZhiToolView::armShower(eng::Touch*, eng::Node*) {
    if (eng::Node* p = ParManager::getInstance()->addNodeParticle("Brackenmere/particle_huasa.plist",
                                                                  getDropingView(), 0.23f, 0.79f))
        p->setLocalZOrder(-1);
    // Drops wait at opacity 1 until moveShower raises them to 255, the value by which moveDryer
    // later recognises a wet drop.
    armHidden("shiyong/shuidi_node", 1, false);
    return true;
}

bool QXGAMEJiuZhiToolView::armDryer(eng::Touch*, eng::Node*) {
    if (eng::Node* p = ParManager::getInstance()->addNodeParticle("Brackenmere/particle_chuifengj.plist",
                                                                  getDropingView(), -0.08f, 0.08f))
        p->setRotation(-19.93f);
    armHidden("shiyong/zamao", 1, false);
    return true;
}

bool QXGAMEJiuZhiToolView::armWrench(eng::Touch*, eng::Node*) {
    if (eng::Sprite* copy = getDropingView()) {
        copy->setFlippedX(true);
        copy->setFlippedY(true);
    }
    pulseHiddenMarkers("shiyong/mati");
    return true;
}

// ---------------------------------------------------------------- moves

// The first visible thorn under the tip is cut (one per move event).
void QXGAMEJiuZhiToolView::moveScissors(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* thorn : childrenOf(findScene("zhuangtai/jinji"))) {
        if (!thorn->isVisible() || !BaseView::getIsClickNode(thorn, tip)) continue;
        ParManager::getInstance()->removeEffTiShi(thorn);
        // busy stays set and the copy hidden until the callback 1.5 s later, so one cut has to end
        // before the next begins.
        busy = true;
        getDropingView()->setVisible(false);
        thorn->setVisible(false);
        // The thorn's tag selects the animation: tag 3 plays "qx_csb/1_jianjingji3_anim.csb".
        eng::Node* anim = ReaderManager::getActionNodeFromStudio(
            "qx_csb/1_jianjingji" + std::to_string(thorn->getTag()) + "_anim.csb", ALIGN_NONE, SCALE_NONE, false, 1024,
            680);
        anim->setPosition(thorn->getPosition());
        thorn->getParent()->addChild(anim);
        SoundManager::getInstance()->playEffect("Brackenmere/cajingtou.mp3");
        SoundManager::getInstance()->playEffect("Brackenmere/jianzi_jian.mp3");
        // Held by the callback so that the animation node is still valid when it is removed there.
        eng::RefPtr<eng::Node> animRef(anim);
        runAction(eng::Sequence::create(eng::Delay::create(1.5f), eng::Call::create([this, animRef, thorn] {
            animRef->removeFromParent(true);
            ParManager::getInstance()->addWanChengXiaoParticle(thorn, true);
            busy = false;
            // The cut counts only now, after the animation, not at the hit.
            ++thornsCut;
            if (canShow) {
                runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([this] { showUI(); })));
                // Had the finger lifted during the fifth cut, releaseScissors would have seen a
                // count of 4 and left step alone, so the count is tested here as well.
                if (thornsCut == 5) step = 2;
            } else if (eng::Sprite* copy = getDropingView()) {
                // With canShow false the copy comes back for the next thorn, and step is left for
                // releaseScissors to set.
                copy->setVisible(true);
            }
        })));
        return;  // one thorn per move event
    }
}

// The window shows the cut-out of the bone picture under it; the tip on "area" opens the bone
// pop-up 0.5 s later.
void QXGAMEJiuZhiToolView::moveProbe(eng::Touch*, eng::Vec2 tip) {
    eng::Sprite* copy = getDropingView();
    eng::Node* bone = findScene("shiyong/Bchao/qx_gugehuai");
    auto* window = dynamic_cast<eng::Sprite*>(copy->getChildByName(kScanWindow));
    if (bone && window) {
        // Two opposite corners of the window go from the copy's space through world space into the
        // bone's, so the result takes in the drag position and the scale of both nodes.
        const eng::Vec2 a = bone->toNode(copy->toWorld({38.77f, 94.73f}));
        const eng::Vec2 b = bone->toNode(copy->toWorld({153.77f, 4.73f}));
        const float dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
        // A zero width or height would divide by zero in the scale below; the window then keeps
        // its last picture.
        if (dx > 0.f && dy > 0.f) {
            const float pictureHeight = bone->getContentSize().height;  // the sprite shows the whole picture
            // Node y runs upwards while the picture's rectangle is measured from its top. With a
            // picture 500 high and a.y = 300, the cut-out starts 200 below the top edge.
            window->initWithFile("qx_1/qx_shiyong/qx_gugehuai.png", eng::Rect(a.x, pictureHeight - a.y, dx, dy));
            // Keeps the window at 115 x 90 on the copy whatever size was cut out: a cut-out 230
            // wide is drawn at scale 0.5.
            window->setScale(115.f / dx, 90.f / dy);
        }
    }
    eng::Node* area = findScene("shiyong/Bchao/area");
    if (!area) return;
    area->setVisible(true);
    if (!BaseView::getIsClickNode(area, tip)) return;
    SoundManager::getInstance()->stopLoopEffect(kWengWeng);
    runAction(eng::Sequence::create(eng::Delay::create(0.1f), eng::Call::create([] {
        SoundManager::getInstance()->playEffect("Brackenmere/jingbao.mp3");
    })));
    // Holds the probe while the window blinks. The callback 0.5 s later sets moveEnabled back to
    // true before it opens the pop-up, whereas busy is not cleared in this method.
    moveEnabled = false;
    if (window) window->runAction(eng::Blink::create(0.5f, 3));
    busy = true;
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] {
        moveEnabled = true;
        if (!canShow)
            if (eng::Sprite* c = getDropingView()) c->setVisible(false);
        openPopup<QXGAMEJiuZhiGuTouView>();
    })));
}

void QXGAMEJiuZhiToolView::moveBandage(eng::Touch*, eng::Vec2 tip) {
    eng::Node* baozha = findScene("shiyong/Bchao/baozha");
    if (!baozha || !BaseView::getIsClickNode(baozha, tip)) return;
    ParManager::getInstance()->removeEffTiShi(baozha);
    getDropingView()->setVisible(false);
    // The actions have to stop first, or one still running could write over the opacity set next.
    baozha->stopAllActions();
    baozha->setOpacity(255);
    ParManager::getInstance()->addWanChengParticle(baozha, true);
    // step changes at the hit, but the page turn waits for releaseBandage.
    step = 4;
}

// A hit marker opens the ear pop-up.
void QXGAMEJiuZhiToolView::moveEarScope(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* marker : childrenOf(findScene("shiyong/erman"))) {
        if (!BaseView::getIsClickNode(marker, tip)) continue;
        busy = true;
        getDropingView()->setVisible(false);
        marker->stopAllActions();
        // Scale 0 retires the marker while it stays visible, so pulseHiddenMarkers does not revive
        // it at the next pick. moveWrench treats the hoof markers the same way.
        marker->setScale(0.f);
        // The marker and the hair of the same ear share a tag, though they sit under different
        // parents.
        if (eng::Node* hair = findScene("zhuangtai/erman"))
            if (eng::Node* ear = hair->getChildByTag(marker->getTag())) ear->runAction(eng::FadeTo::create(1.f, 0));
        // Tag 1 stands for one ear and any other tag for the other. The flag is set before the
        // pop-up opens.
        if (marker->getTag() == 1) ear1Done = true;
        else otherEarDone = true;
        openPopup<QXGAMEJiuZhiErDuoView>();
        return;
    }
}

// Takes one burr at a time (circle 80) and drops it on the tray; the third finishes the step.
void QXGAMEJiuZhiToolView::moveTweezers(eng::Touch*, eng::Vec2 tip) {
    eng::Sprite* copy = getDropingView();
    SoundManager* sound = SoundManager::getInstance();
    // The carried burr is itself the state: without a child of this name the tweezers look for a
    // burr, with one they look for the tray.
    eng::Node* held = copy->getChildByName(kHeldBurr);
    eng::Node* tray = findScene("shiyong/pan");
    if (!held) {
        for (eng::Node* burr : childrenOf(findScene("zhuangtai/zacao"))) {
            if (!burr->isVisible() || !BaseView::getIsClickNodeCircle(burr, tip, 80.f)) continue;
            sound->playClickToolDouDou();
            ParManager::getInstance()->removeEffTiShi(burr);
            burr->setVisible(false);
            eng::Sprite* carried = eng::Sprite::create("qx_1/qx_zhuangtai/qx_zacao1.png");
            // The tag travels with the burr. It picks the matching place on the tray when the burr
            // is dropped, and the matching burr on the horse when releaseTweezers puts it back.
            carried->setTag(burr->getTag());
            const eng::Size size = copy->getContentSize();
            // The place is a fraction of the tweezers' picture: on a 200 x 100 picture it is (24,
            // 91).
            carried->setPosition(0.12f * size.width, 0.91f * size.height);
            copy->addChild(carried, 0, kHeldBurr);
            // Only the first burr finds the tray hidden. The tray is lowered by 300 before it is
            // shown and then rises by 300, so it ends at its layout position.
            if (tray && !tray->isVisible()) {
                tray->setOpacity(0);
                tray->setPositionY(tray->getPositionY() - 300.f);
                tray->setVisible(true);
                tray->runAction(eng::Spawn::create(eng::MoveBy::create(0.5f, {0.f, 300.f}), eng::FadeTo::create(0.5f, 255)));
            }
            return;
        }
        return;
    }
    // Off the tray, or without one, the burr stays in the tweezers.
    if (!tray || !BaseView::getIsClickNode(tray, tip)) return;
    if (eng::Node* placed = tray->getChildByTag(held->getTag())) {
        // Lifting by 200 and the moves below cancel out: 200 - 200 + 60 - 60 = 0, so the burr
        // comes to rest at its layout position. It clicks on landing and again after the bounce.
        placed->setPositionY(placed->getPositionY() + 200.f);
        placed->setVisible(true);
        auto click = [] { SoundManager::getInstance()->playClickToolDouDou(); };
        placed->runAction(eng::Sequence::create(
            {eng::MoveBy::create(0.75f, {0.f, -200.f}), eng::Call::create(click), eng::MoveBy::create(0.5f, {0.f, 60.f}),
             eng::MoveBy::create(0.5f, {0.f, -60.f}), eng::Call::create(click)}));
        ParManager::getInstance()->addWanChengXiaoParticle(placed, true);
    }
    // With the carried burr gone, the next move looks for a new one.
    held->removeFromParent(true);
    ++burrsOnTray;
    if (burrsOnTray != 3) return;
    tray->runAction(eng::Sequence::create(
        eng::Delay::create(2.f), eng::Spawn::create(eng::MoveBy::create(0.5f, {0.f, -300.f}), eng::FadeTo::create(0.5f, 0))));
    step = 7;
    busy = true;
    // 1.75 s is the length of the last burr's fall and bounce: 0.75 + 0.5 + 0.5. busy covers that
    // time, and the tray starts to leave shortly after, at 2 s.
    runAction(eng::Sequence::create(eng::Delay::create(1.75f), eng::Call::create([this] {
        busy = false;
        if (canShow) {
            showUI();
            pageTo(3);
        }
    })));
}

void QXGAMEJiuZhiToolView::moveOintment(eng::Touch*, eng::Vec2 tip) {
    // The ointment and the spray share treatSpots and differ in their targets, their counter, the
    // step that follows and the rub sound.
    treatSpots(tip, "zhuangtai/fayan", soresSalved, 8, true);
}

void QXGAMEJiuZhiToolView::moveSpray(eng::Touch*, eng::Vec2 tip) {
    treatSpots(tip, "zhuangtai/liekou", cracksSprayed, 9, false);
}

void QXGAMEJiuZhiToolView::treatSpots(eng::Vec2 tip, const char* targets, int& counter, int nextStep, bool sound) {
    for (eng::Node* spot : childrenOf(findScene(targets))) {
        // Tag 0 marks a treated spot. The loop goes on after a hit, so one move can treat several
        // spots.
        if (spot->getTag() == 0 || !BaseView::getIsClickNode(spot, tip)) continue;
        if (sound) SoundManager::getInstance()->playEffect("shua.mp3");
        ParManager::getInstance()->removeEffTiShi(spot);
        ++counter;
        // Done at once rather than after the fade, because the spot stays under the tip for many
        // moves and would otherwise be counted again.
        spot->setTag(0);
        if (counter == 3) step = nextStep;
        spot->runAction(eng::Sequence::create(eng::FadeTo::create(1.f, 0), eng::Call::create([spot] {
            ParManager::getInstance()->addWanChengXiaoParticle(spot, true);
        })));
    }
}

// Foam not at 255 within circle 150 comes up and pulses; all foam up finishes the step.
void QXGAMEJiuZhiToolView::moveSponge(eng::Touch*, eng::Vec2 tip) {
    eng::Node* foamRoot = findScene("shiyong/parpao_node");
    eng::Node* bubbles = findScene("shiyong/paopao_par");
    bool covered = false;
    for (eng::Node* foam : childrenOf(foamRoot)) {
        // Opacity 255 marks foam that is already up, so each piece starts its endless pulse once
        // in this pass.
        if (foam->getOpacity() == 255 || !BaseView::getIsClickNodeCircle(foam, tip, 150.f)) continue;
        SoundManager::getInstance()->playClickToolDouDou();
        foam->setOpacity(255);
        foam->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.75f, 1.05f), eng::ScaleTo::create(0.75f, 0.95f))));
        // The emitter is added only while the bubble node has no children, so further foam does
        // not add more. Its name lets moveShower find and stop it.
        if (bubbles && bubbles->getChildrenCount() == 0)
            if (eng::Node* p = ParManager::getInstance()->addNodeParticle("huazhuang/particle_paopao.plist", bubbles,
                                                                          0.5f, 0.5f))
                p->setName(kFoamParticle);
        covered = true;
    }
    // Without this, each move after the last foam came up would repeat the burst and set step
    // again.
    if (!covered) return;
    for (eng::Node* foam : childrenOf(foamRoot))
        if (foam->getOpacity() != 255) return;
    ParManager::getInstance()->addWanChengParticle(bubbles, true);
    step = 11;
}

// Drops start dripping (circle 200), foam washes away (circle 150); no foam left finishes.
void QXGAMEJiuZhiToolView::moveShower(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* drop : childrenOf(findScene("shiyong/shuidi_node"))) {
        if (drop->getOpacity() == 255 || !BaseView::getIsClickNodeCircle(drop, tip, 200.f)) continue;
        // The dirt disappears with a drop that is hit, not with the foam.
        if (eng::Node* dirt = findScene("zhuangtai/zangwu")) dirt->setVisible(false);
        drop->setOpacity(255);
        // The drop sheds a drip every 2 s until moveDryer stops its actions. Each drip falls 500
        // while fading out for 0.75 s and then removes itself, so they do not gather under the
        // drop.
        drop->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Delay::create(2.f), eng::Call::create([drop] {
                eng::Sprite* drip = eng::Sprite::create("qx_4/qx_shiyong/qx_shuidi.png");
                drop->addChild(drip);
                drip->runAction(eng::Sequence::create(
                    eng::Spawn::create(eng::MoveBy::create(0.75f, {0.f, -500.f}), eng::FadeTo::create(0.75f, 0)),
                    eng::RemoveSelf::create()));
            }))));
    }
    eng::Node* foamRoot = findScene("shiyong/parpao_node");
    bool washed = false;
    for (eng::Node* foam : childrenOf(foamRoot)) {
        // Only foam that the sponge has brought up to 255 can be washed away.
        if (foam->getOpacity() != 255 || !BaseView::getIsClickNodeCircle(foam, tip, 150.f)) continue;
        // Ends the pulse from moveSponge. It has to come before the fade is started, which it
        // would cancel as well.
        foam->stopAllActions();
        // Takes the foam out of the 255 test at once, so it is not washed twice and the check
        // below can succeed while the last foam is still fading.
        foam->setOpacity(254);
        foam->runAction(eng::FadeTo::create(0.5f, 0));
        washed = true;
    }
    if (!washed || anyAt(foamRoot, 255)) return;
    // The search for "zaoze_par" covers only the direct children of the scene's UI node.
    if (CareSceneView* scene = getSceneView())
        if (eng::Node* ui = scene->getUINode())
            for (eng::Node* child : ui->getChildren())
                if (child->getName() == "zaoze_par") stopParticle(child);
    eng::Node* bubbles = findScene("shiyong/paopao_par");
    ParManager::getInstance()->addWanChengParticle(bubbles, true);
    if (bubbles) stopParticle(bubbles->getChildByName(kFoamParticle));
    step = 12;
}

// Hair at 1 fades in; drops at 255 within circle 250 dry; no drop left finishes.
void QXGAMEJiuZhiToolView::moveDryer(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* hair : childrenOf(findScene("shiyong/zamao"))) {
        // armDryer leaves the hair at 1. Raising it to 2 on the first hit keeps later moves from
        // starting the fade again.
        if (hair->getOpacity() != 1 || !BaseView::getIsClickNode(hair, tip)) continue;
        hair->setOpacity(2);
        hair->runAction(eng::FadeTo::create(0.5f, 255));
    }
    eng::Node* drops = findScene("shiyong/shuidi_node");
    bool dried = false;
    for (eng::Node* drop : childrenOf(drops)) {
        if (drop->getOpacity() != 255 || !BaseView::getIsClickNodeCircle(drop, tip, 250.f)) continue;
        // Ends the dripping that moveShower started, before the drop's own fade begins.
        drop->stopAllActions();
        drop->setOpacity(254);
        drop->runAction(eng::FadeTo::create(0.5f, 0));
        dried = true;
    }
    // Only the drops decide the finish; the hair is not asked.
    if (!dried || anyAt(drops, 255)) return;
    ParManager::getInstance()->addWanChengParticle(findScene("shiyong/paopao_par"), true);
    step = 13;
}

// Hair at 255 under the tip falls away; no hair left finishes.
void QXGAMEJiuZhiToolView::moveComb(eng::Touch*, eng::Vec2 tip) {
    eng::Node* hairRoot = findScene("shiyong/zamao");
    bool combed = false;
    for (eng::Node* hair : childrenOf(hairRoot)) {
        // Hair becomes combable when its fade in from moveDryer has reached 255. The 254 written
        // below keeps falling hair from being combed again.
        if (hair->getOpacity() != 255 || !BaseView::getIsClickNode(hair, tip)) continue;
        SoundManager::getInstance()->playEffect("Brackenmere/shutoufa.mp3");
        hair->setOpacity(254);
        hair->runAction(eng::Spawn::create(eng::MoveBy::create(0.75f, {0.f, -500.f}), eng::FadeTo::create(0.75f, 0)));
        combed = true;
    }
    if (!combed || anyAt(hairRoot, 255)) return;
    step = 15;
    // step is already set, so a release within this half second still turns the page; only the
    // burst is late.
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] {
        ParManager::getInstance()->addWanChengParticle(findScene("shiyong/paopao_par"), true);
    })));
}

// A hit hoof marker opens the first-hoof pop-up, later ones the further-hoof pop-up.
void QXGAMEJiuZhiToolView::moveWrench(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* marker : childrenOf(findScene("shiyong/mati"))) {
        if (!BaseView::getIsClickNode(marker, tip)) continue;
        busy = true;
        getDropingView()->setVisible(false);
        marker->stopAllActions();
        marker->setScale(0.f);
        if (hoovesTreated == 0) {
            openPopup<QXGAMEJiuZhiMaTiView>();
        } else if (auto* popup = openPopup<QXGAMEJiuZhiMaTiJianView>()) {
            // Called after openPopup because it looks up the stones in the loaded layout. The
            // number of treated hooves serves as the stone's number: with two treated, the third
            // hoof keeps "shitou2".
            popup->setInitJian(hoovesTreated);
        }
        return;
    }
}

// ---------------------------------------------------------------- releases

void QXGAMEJiuZhiToolView::releaseScissors() {
    // Clears the hints of the thorns that were not cut too, since armScissors adds them again at
    // the next pick.
    for (eng::Node* thorn : childrenOf(findScene("zhuangtai/jinji"))) ParManager::getInstance()->removeEffTiShi(thorn);
    if (thornsCut == 5) step = 2;
}

void QXGAMEJiuZhiToolView::releaseBandage() {
    // Releasing before the bandage is on finds another step and leaves the page as it is.
    if (step == 4) pageToLater(2, 1.5f);
}

// A burr still held goes back on the horse.
void QXGAMEJiuZhiToolView::releaseTweezers() {
    // The carried burr is a child of the copy, so this has to run while the copy still exists.
    // burrsOnTray is unchanged, and the burr shown again can be picked anew.
    if (eng::Sprite* copy = getDropingView())
        if (eng::Node* held = copy->getChildByName(kHeldBurr)) {
            if (eng::Node* burrs = findScene("zhuangtai/zacao"))
                if (eng::Node* burr = burrs->getChildByTag(held->getTag())) burr->setVisible(true);
            held->removeFromParent(true);
        }
    if (step == 7) pageToLater(3, 1.5f);
}

void QXGAMEJiuZhiToolView::releaseSpray() {
    // Step 9 is set by the third crack in treatSpots; the ointment's row has no release method, so
    // its step 8 turns no page here.
    if (step == 9) pageToLater(4, 1.5f);
}

void QXGAMEJiuZhiToolView::releaseComb() {
    // moveComb sets step 15 when no hair is left at 255; an earlier release keeps the page.
    if (step == 15) pageToLater(5, 1.5f);
}
