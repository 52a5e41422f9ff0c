// The hair panel's steps 1 to 7: scissors, shampoo, shower, dryer, comb and hair-care cream, up
// to the hand-over to the scene's smear stage. The targets are nodes of the scene's layout whose
// opacity is their state: 1 shown but untouched, 255 done or ready, 254 being handled, 0 gone.
#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "games/cooking_hair/hair_targets.h"
#include "games/cooking_hair/qxgame_tou_fa_tool_view.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/par_manager.h"

using hair::allAt;
using hair::childrenOf;
using hair::noneAt;

namespace {

// The three cutting lines: their dots, the hit size of a dot, and the hair piece that falls
// when the line is cut through.
struct CutLine {
    // The child nodes of this path are the dots. Their opacities are the sole record of what has
    // been cut on the line, since the table itself is constant.
    const char* dots;
    float size;
    const char* piece;
};
// pickScissors, moveScissors and allDotsCut loop over this table, so a row added here is shown,
// cut and counted without further changes to them.
constexpr CutLine kCutLines[] = {
    {"ren/jiandao_tishi1", 50.f, "ren/qx_liuhaizamao"},
    {"ren/jiandao_tishi2", 30.f, "ren/qx_toufazamao"},
    {"ren/jiandao_tishi3", 30.f, "ren/qx_weibazamao"},
};
// Two steps share these nodes: the shampoo leaves them at 255, and 255 is what the shower looks
// for when it washes them off. The water drops pass from shower to dryer and the frizz from dryer
// to comb in the same way.
constexpr const char* kBubbles = "sy/parpao_node";
constexpr const char* kDrops = "sy/shuidi_node";
constexpr const char* kFrizz = "sy/zamao";
constexpr const char* kCreamSpots = "sy/hufasudi_node";
constexpr const char* kFinishAnchor = "sy/paopao_par";
constexpr const char* kDripPicture = "qx_4/qx_shiyong/qx_shuidi.png";
constexpr int kDripTag = 0x6472;

// Shows a hidden holder with each child at `opacity`; answers whether it was hidden.
bool revealAt(eng::Node* holder, uint8_t opacity) {
    // The visibility test makes a second pick harmless. Once the holder is shown, its children
    // keep the opacities they have reached instead of falling back to the start value.
    if (!holder || holder->isVisible()) return false;
    holder->setVisible(true);
    for (eng::Node* child : holder->getChildren()) child->setOpacity(opacity);
    return true;
}

// The node is moved and faded at the same time but stays in the tree, so its holder can still be
// checked by opacity afterwards.
void fallAway(eng::Node* node, float seconds) {
    node->runAction(
        eng::Spawn::create(eng::MoveBy::create(seconds, {0.f, -500.f}), eng::FadeTo::create(seconds, 0)));
}

// Stopping the actions first ends a bubble's pulse or a drop's dripping. The value 254 takes the
// target out of the 255 test at once, so the next move does not restart its half-second fade.
void fadeOutTarget(eng::Node* node) {
    node->stopAllActions();
    node->setOpacity(254);
    node->runAction(eng::FadeTo::create(0.5f, 0));
}

// Fades out every ready child (255) of the holder within the circle of diameter `size` around the
// tip; answers whether this move took the last ready one.
bool fadeOutAt(eng::Node* holder, eng::Vec2 tip, float size) {
    // Without this flag, moves made after the last target went would still find nothing at 255 and
    // would report the finish again.
    bool faded = false;
    for (eng::Node* target : childrenOf(holder)) {
        if (target->getOpacity() != 255 || !BaseView::getIsClickNodeCircle(target, tip, size)) continue;
        fadeOutTarget(target);
        faded = true;
    }
    // A target counts as taken when its fade starts, not when it ends: at 254 it no longer matches
    // 255. The step can therefore finish half a second before the last one has vanished.
    return faded && noneAt(holder, 255);
}

// One drop falling from a dripping water drop.
void drip(eng::Node* drop) {
    // The falling picture is a child of the drop, so (0, 0) is the drop's own origin. It removes
    // itself after 0.75 s, well before the next one is due 2 s after the last, so the pictures do
    // not pile up.
    eng::Sprite* fall = eng::Sprite::create(kDripPicture);
    fall->setPosition(0.f, 0.f);
    drop->addChild(fall);
    fall->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.75f, {0.f, -500.f}), eng::FadeTo::create(0.75f, 0)),
        eng::RemoveSelf::create()));
}

}  // namespace

// ---------------------------------------------------------------- scissors, step 1

void QXGAMETouFaToolView::pickScissors(eng::Touch*) {
    for (const CutLine& line : kCutLines)
        for (eng::Node* dot : childrenOf(findScene(line.dots))) {
            // Visibility is tested per dot here, not on the holder. A cut dot stays visible at
            // opacity 0, so picking the scissors up again neither brings it back nor adds a second
            // blink to a dot still waiting.
            if (dot->isVisible()) continue;
            dot->setVisible(true);
            dot->setOpacity(1);
            dot->runAction(hair::blinkForever(0.5f, 180, 100));
        }
}

// Every move tests the dots of all three lines, so the lines can be cut in any order and one move
// can cut several dots.
void QXGAMETouFaToolView::moveScissors(eng::Touch*, eng::Vec2 tip) {
    for (const CutLine& line : kCutLines) {
        eng::Node* dots = findScene(line.dots);
        for (eng::Node* dot : childrenOf(dots)) {
            if (!BaseView::getIsClickNodeCircle(dot, tip, line.size)) continue;
            if (eng::ParticleSystem* bits =
                    ParManager::getInstance()->addParticle("Brackenmere/particle_suifa.plist", dot)) {
                bits->setDuration(0.4f);
                bits->setAutoRemoveOnFinish(true);
            }
            // The blink has to stop before the opacity is set. Left running, it would raise the
            // dot from 0 again and the line would not count as cut through.
            dot->stopAllActions();
            dot->setOpacity(0);
            ++cutCount;
            // The parity of the count opens and closes the blades: the first cut makes it 1 and
            // shows qx_jiandao2, the second makes it 2 and shows qx_jiandao1.
            if (eng::Sprite* copy = getDropingView())
                copy->setTexture(cutCount % 2 ? "qx_4/qx_shiyong/qx_jiandao2.png"
                                              : "qx_4/qx_shiyong/qx_jiandao1.png");
            SoundManager::getInstance()->playEffect("Brackenmere/jiandao.mp3");
            // Tested after this dot has gone to 0, so the dot that completes the line is the one
            // that drops the hair piece and carries the burst.
            if (allAt(dots, 0)) {
                if (eng::Node* piece = findScene(line.piece)) fallAway(piece, 1.f);
                ParManager::getInstance()->addWanChengParticle(dot, true);
            }
        }
    }
}

// Tells from the opacities whether the cutting is complete. moveScissors does not touch step
// itself, unlike the moves of the shampoo, shower, dryer and comb.
bool QXGAMETouFaToolView::allDotsCut() const {
    for (const CutLine& line : kCutLines)
        if (!allAt(findScene(line.dots), 0)) return false;
    return true;
}

// ---------------------------------------------------------------- shampoo, step 2

void QXGAMETouFaToolView::pickShampoo(eng::Touch*) {
    eng::Node* bubbles = findScene(kBubbles);
    // Leaving here on a later pick matters for the scale too: the loop below would shrink bubbles
    // that have already risen back to nothing.
    if (!revealAt(bubbles, 1)) return;
    for (eng::Node* bubble : bubbles->getChildren()) bubble->setScale(0.f);
}

void QXGAMETouFaToolView::moveShampoo(eng::Touch*, eng::Vec2 tip) {
    eng::Node* bubbles = findScene(kBubbles);
    bool raised = false;
    for (eng::Node* bubble : childrenOf(bubbles)) {
        if (bubble->getOpacity() == 255 || !BaseView::getIsClickNodeCircle(bubble, tip, 150.f)) continue;
        SoundManager::getInstance()->playClickToolDouDou();
        // The bubble is marked done before it has grown, so further moves over it skip it and do
        // not stack a second endless action. Its first scaling runs from 0 to 1.05, and after that
        // it swings between 0.95 and 1.05.
        bubble->setOpacity(255);
        bubble->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.75f, 1.05f), eng::ScaleTo::create(0.75f, 0.95f))));
        raised = true;
    }
    // The flag limits the check to moves that raised a bubble. When the last one reaches 255, step
    // goes from 2 straight to 4, the shower.
    if (raised && allAt(bubbles, 255)) {
        ParManager::getInstance()->addWanChengParticle(findScene(kFinishAnchor), true);
        step = 4;
    }
}

// ---------------------------------------------------------------- shower, step 4

void QXGAMETouFaToolView::pickShower(eng::Touch*) {
    if (eng::Sprite* copy = getDropingView())
        if (eng::Node* water = ParManager::getInstance()->addNodeParticle("Brackenmere/particle_huasa.plist",
                                                                          copy, 0.23f, 0.79f))
            water->setLocalZOrder(-1);
    SoundManager::getInstance()->playLoopEffect(kShowerLoop);
    revealAt(findScene(kDrops), 1);
}

// One move does two jobs: it wets drops within the 200 circle and washes bubbles off within the
// 150 circle. Only the bubbles decide when the step ends.
void QXGAMETouFaToolView::moveShower(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* drop : childrenOf(findScene(kDrops))) {
        if (drop->getOpacity() == 255 || !BaseView::getIsClickNodeCircle(drop, tip, 200.f)) continue;
        drop->setOpacity(255);
        // The call comes before the delay, so the first drop falls at once and the others follow
        // every 2 s. The action runs on the same node that the lambda captures, so it does not
        // outlast that node.
        eng::Action* dripping = eng::RepeatForever::create(
            eng::Sequence::create(eng::Call::create([drop] { drip(drop); }), eng::Delay::create(2.f)));
        dripping->setTag(kDripTag);
        drop->runAction(dripping);
    }
    if (fadeOutAt(findScene(kBubbles), tip, 150.f)) {
        ParManager::getInstance()->addWanChengParticle(findScene(kFinishAnchor), true);
        step = 5;
    }
}

// ---------------------------------------------------------------- dryer, step 5

void QXGAMETouFaToolView::pickDryer(eng::Touch*) {
    if (eng::Sprite* copy = getDropingView())
        ParManager::getInstance()->addNodeParticle("Brackenmere/particle_chuifengj.plist", copy, 0.015f,
                                                   0.2916f);
    SoundManager::getInstance()->playLoopEffect(kDryerLoop);
    revealAt(findScene(kFrizz), 1);
}

// Works on two sets as well: it brings up the frizz that the comb will need and dries the drops
// left by the shower. The step ends with the drops.
void QXGAMETouFaToolView::moveDryer(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* frizz : childrenOf(findScene(kFrizz))) {
        if (frizz->getOpacity() != 1 || !BaseView::getIsClickNode(frizz, tip)) continue;
        // The value 2 marks the piece as claimed. The test above accepts exactly 1, so later moves
        // cannot restart the fade, and the comb ignores the piece until it has reached 255.
        frizz->setOpacity(2);
        frizz->runAction(eng::FadeTo::create(0.5f, 255));
    }
    // Drying a drop also stops its dripping action, so no new drop starts to fall from it while it
    // fades.
    if (fadeOutAt(findScene(kDrops), tip, 250.f)) {
        ParManager::getInstance()->addWanChengParticle(findScene(kFinishAnchor), true);
        step = 6;
    }
}

// ---------------------------------------------------------------- comb, step 6

void QXGAMETouFaToolView::moveComb(eng::Touch*, eng::Vec2 tip) {
    eng::Node* frizzes = findScene(kFrizz);
    bool combed = false;
    for (eng::Node* frizz : childrenOf(frizzes)) {
        if (frizz->getOpacity() != 255 || !BaseView::getIsClickNode(frizz, tip)) continue;
        SoundManager::getInstance()->playEffect("Brackenmere/shutoufa.mp3");
        // Set by hand because fallAway starts its fade from the current value. At 254 the piece is
        // out of reach of the next move and already missing from the noneAt check below.
        frizz->setOpacity(254);
        fallAway(frizz, 0.75f);
        combed = true;
    }
    if (!combed || !noneAt(frizzes, 255)) return;
    // The burst waits 0.5 s while the last piece falls, but step changes right away, so the next
    // tool does not depend on this timer.
    later(0.5f, [this] { ParManager::getInstance()->addWanChengParticle(findScene(kFinishAnchor), true); });
    step = 7;
}

// ---------------------------------------------------------------- hair-care cream, step 7

void QXGAMETouFaToolView::pickCream(eng::Touch*) {
    eng::Node* spots = findScene(kCreamSpots);
    // Also keeps a repeated pick from adding a second hint and a second blink to the same spot.
    if (!revealAt(spots, 1)) return;
    for (eng::Node* spot : spots->getChildren()) {
        ParManager::getInstance()->addEffTiShi(spot, 1.f);
        spot->runAction(hair::blinkForever(0.75f, 200, 100));
    }
}

void QXGAMETouFaToolView::moveCream(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* spot : childrenOf(findScene(kCreamSpots))) {
        if (spot->getOpacity() == 255 || !BaseView::getIsClickNodeCircle(spot, tip, 100.f)) continue;
        ParManager::getInstance()->removeEffTiShi(spot);
        hideCopy();
        isBusy = true;
        // As with the scissors' dots, the blink must end first or it would bring the spot back
        // while the dabbing animation plays.
        spot->stopAllActions();
        spot->setOpacity(0);
        later(0.5f, [] { SoundManager::getInstance()->playEffect("Brackenmere/diyaoshui.mp3"); });
        eng::Node* anim = ReaderManager::getActionNodeFromStudio("qx_csb/4_hufasu_anim.csb", ALIGN_NONE,
                                                                 SCALE_NONE, false, 1024, 680);
        // The animation becomes a sibling of the spot, so the spot's position can be used
        // unchanged.
        if (anim && spot->getParent()) {
            anim->setPosition(spot->getPosition());
            spot->getParent()->addChild(anim);
        }
        // The reference held by the lambda keeps the animation node alive for the 1.35 s, so
        // creamDabbed gets a valid pointer even if the node has left its parent by then.
        eng::RefPtr<eng::Node> keep(anim);
        later(1.35f, [this, spot, keep] { creamDabbed(spot, keep.get()); });
        return;  // one spot per move
    }
}

// Runs when the dabbing animation is over. The spot gets its 255 here and not at the touch, so the
// check for the last spot counts finished dabs.
void QXGAMETouFaToolView::creamDabbed(eng::Node* spot, eng::Node* anim) {
    spot->setOpacity(255);
    ParManager::getInstance()->addWanChengXiaoParticle(spot, true);
    if (anim) anim->removeFromParent();
    if (!allAt(findScene(kCreamSpots), 255)) {
        effectEnded();
        return;
    }
    startSmear();
}

// Ends the tool steps: step 0 matches none of them, and isSmearing tells the scene view that
// smearing has begun.
void QXGAMETouFaToolView::startSmear() {
    step = 0;
    if (QXGAMEZhiZuoTouFaView* view = scene()) view->isSmearing = true;
    for (const char* group : {"ren/hufasu_2_node", "ren/hufasu_node"}) {
        eng::Node* blobs = findScene(group);
        if (!blobs) continue;
        blobs->setVisible(true);
        for (eng::Node* blob : blobs->getChildren()) {
            // Holder and blobs are both made visible, since a child of a hidden node is not drawn.
            // Opacity 1 leaves each blob in the shown but untouched state.
            blob->setVisible(true);
            blob->setOpacity(1);
        }
    }
    if (eng::Node* bars = findScene("sy/hufasu_jdt")) {
        bars->setVisible(true);
        for (eng::Node* bar : bars->getChildren()) bar->runAction(eng::FadeTo::create(0.35f, 255));
    }
    later(0.5f, [] { SoundManager::getInstance()->playEffect("Brackenmere/diyaoshui.mp3"); });
    eng::Node* spots = findScene(kCreamSpots);
    eng::Node* first = spots ? spots->getChildByTag(1) : nullptr;
    eng::Node* hint = ReaderManager::getActionNodeFromStudio("qx_csb/4_hufasu_tumo_tishi_anim.csb",
                                                             ALIGN_NONE, SCALE_NONE, true, 1024, 680);
    if (first && hint) {
        // The name lets the hint be found again among the spot's children without a stored
        // pointer.
        hint->setName(QXGAMEZhiZuoTouFaView::kSmearHint);
        first->addChild(hint);
    }
}
