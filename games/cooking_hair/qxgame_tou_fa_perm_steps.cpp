// The hair panel's steps 8 to 12: the curlers, the perm iron, the perm hood with its 10 s bar
// (which hands over to the scene's curl removal) and the dye spray, whose seventh spot leads to
// the scene's finale 4 s later. T, the style, is read from DataManager at every use.
#include <algorithm>

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/loading_bar.h"
#include "games/cooking_hair/hair_targets.h"
#include "games/cooking_hair/qxgame_tou_fa_tool_view.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_image_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

using hair::childrenOf;

namespace {

constexpr const char* kIronSpots = "sy/tangfa_node";
constexpr const char* kHood = "sy/qx_toukui";
constexpr const char* kDyeSpotHolder = "sy/ranfa_node";
constexpr const char* kFinishAnchor = "sy/paopao_par";
constexpr int kHoodTimerTag = 0x686f;
constexpr int kDyeRadius = 25;
const eng::Vec2 kSteamPlaces[2] = {{236.39f, 83.91f}, {65.8f, 55.68f}};

using View = QXGAMEZhiZuoTouFaView;

eng::LoadingBar* bigBar(eng::Node* jdt) {
    return jdt ? dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading")) : nullptr;
}

// "jdt" shown at opacity 0, fading in, its bar at 0 %.
void showBigBar(eng::Node* jdt) {
    if (!jdt) return;
    jdt->setVisible(true);
    jdt->setOpacity(0);
    jdt->runAction(eng::FadeTo::create(0.5f, 255));
    // The hood and the dye spray share this bar, so the hood's 100 % must be wiped before the dye
    // count starts.
    if (eng::LoadingBar* bar = bigBar(jdt)) bar->setPercent(0.f);
}

}  // namespace

// ---------------------------------------------------------------- curlers, step 8 or 9

void QXGAMETouFaToolView::pickCurler(eng::Touch*) {
    for (const char* name : View::kHairNodes) {
        eng::Node* hair = findScene(std::string("ren/") + name);
        if (!hair || hair->getOpacity() != 255) continue;
        // 254 looks the same but marks the node as taken: a second pick finds 254 or less, skips
        // it and does not restart the fade to 150.
        hair->setOpacity(254);
        hair->runAction(eng::FadeTo::create(0.75f, 150));
    }
    eng::Node* group = scene() ? scene()->curlerGroup() : nullptr;
    // A visible group was prepared by an earlier pick. Setting it up again would put curlers
    // already at 255 back to 0 and blinking.
    if (!group || group->isVisible()) return;
    group->setVisible(true);
    for (eng::Node* child : group->getChildren()) {
        child->setVisible(true);
        child->setOpacity(0);
        // After its first rise from 0 the blink runs between 200 and 100, so it does not reach
        // 255, the value that means put in.
        child->runAction(hair::blinkForever(0.75f, 200, 100));
    }
}

void QXGAMETouFaToolView::moveCurler(eng::Touch*, eng::Vec2 tip) {
    eng::Node* group = scene() ? scene()->curlerGroup() : nullptr;
    if (!group) return;
    // Children come as pairs, juanfaN with toufaN, so 12 children, for example, are tried as
    // numbers 6 down to 1.
    const int pairs = static_cast<int>(group->getChildren().size()) / 2;
    for (int n = pairs; n >= 1; --n) {
        eng::Node* curler = group->getChildByName("juanfa" + std::to_string(n));
        // At 255 the curler is already in. The loop goes on after a hit, so one move can put in
        // several, and each schedules its own curlerIn.
        if (!curler || curler->getOpacity() == 255 || !BaseView::getIsClickNode(curler, tip)) continue;
        for (eng::Node* part : {curler, group->getChildByName("toufa" + std::to_string(n))}) {
            if (!part) continue;
            // The endless blink has to stop first, or its next step would overwrite the 255.
            part->stopAllActions();
            part->setOpacity(255);
        }
        hideCopy();
        isBusy = true;
        later(0.5f, [this, curler] { curlerIn(curler); });
    }
}

void QXGAMETouFaToolView::curlerIn(eng::Node* curler) {
    ParManager::getInstance()->addWanChengXiaoParticle(curler, true);
    eng::Node* group = scene() ? scene()->curlerGroup() : nullptr;
    const std::vector<eng::Node*> all = childrenOf(group);
    // all_of is true for an empty list, so the empty test keeps a missing or childless group from
    // counting as finished. Both halves of each pair must be at 255.
    const bool allIn = !all.empty() && std::all_of(all.begin(), all.end(),
                                                   [](eng::Node* c) { return c->getOpacity() == 255; });
    if (allIn && step != 10) {  // curlers put in by one move all end in one frame: finish once
        const int style = View::currentStyle();
        for (const char* overlays : View::kCurledGroups)
            if (eng::Node* holder = findScene(std::string("ren/") + overlays))
                if (eng::Node* overlay = holder->getChildByTag(style)) overlay->setVisible(true);
        step = 10;
        ParManager::getInstance()->addWanChengParticle(findScene(kFinishAnchor), true);
        for (const char* name : View::kHairNodes)
            if (eng::Node* hair = findScene(std::string("ren/") + name))
                hair->runAction(eng::FadeTo::create(0.5f, 0));
    }
    effectEnded();
}

// ---------------------------------------------------------------- perm iron, step 10

void QXGAMETouFaToolView::pickIron(eng::Touch*) {
    eng::Node* spots = findScene(kIronSpots);
    if (!spots || spots->isVisible()) return;
    spots->setVisible(true);
    for (eng::Node* spot : spots->getChildren()) ParManager::getInstance()->addEffTiShi(spot, 1.f);
}

void QXGAMETouFaToolView::moveIron(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* spot : childrenOf(findScene(kIronSpots))) {
        // 255 means not yet ironed. The 254 set below claims the spot at once, while its animation
        // still runs, so it cannot be started again.
        if (spot->getOpacity() != 255 || !BaseView::getIsClickNodeCircle(spot, tip, 180.f)) continue;
        hideCopy();
        spot->setOpacity(254);
        ParManager::getInstance()->removeEffTiShi(spot);
        eng::Node* anim = ReaderManager::getActionNodeFromStudio("qx_csb/4_tangfa_anim.csb", ALIGN_NONE,
                                                                 SCALE_NONE, false, 1024, 680);
        if (anim) spot->addChild(anim);
        // The sound starts 0.5 s into the effect and stops at 2.5 s, so it plays for 2 s while
        // isBusy holds off picks.
        later(0.5f, [] { SoundManager::getInstance()->playLoopEffect(kSprayLoop); });
        later(2.5f, [this, spot, anim] {
            SoundManager::getInstance()->stopLoopEffect(kSprayLoop);
            ironDone(spot, anim);
        });
        isBusy = true;
    }
}

void QXGAMETouFaToolView::ironDone(eng::Node* spot, eng::Node* anim) {
    if (anim) spot->removeChild(anim);
    spot->setVisible(false);
    const std::vector<eng::Node*> spots = childrenOf(findScene(kIronSpots));
    // Hidden means finished here: a spot at 254 may still be playing its animation, so judging by
    // opacity would end the step too early.
    if (std::none_of(spots.begin(), spots.end(), [](eng::Node* s) { return s->isVisible(); })) step = 11;
    effectEnded();
    // If the finger was lifted during the last effect, step was still 10 at release and
    // onTouchEnded scheduled no turn, so it is done here. If the finger is still down, the release
    // schedules it. The page_ test when the delay ends keeps the strip from being turned twice.
    if (isCanShow)  // the panel came back: the hood's page follows
        later(0.5f, [this] {
            if (step == 11 && page_ < 4) pageTo(4);
        });
}

// ---------------------------------------------------------------- perm hood, step 11

void QXGAMETouFaToolView::pickHood(eng::Touch*) {
    eng::Node* hood = findScene(kHood);
    if (!hood || hood->isVisible()) return;
    hood->setVisible(true);
    hood->setOpacity(0);
    hood->runAction(hair::blinkForever(0.75f, 200, 100));
}

void QXGAMETouFaToolView::moveHood(eng::Touch*, eng::Vec2 at) {
    eng::Node* hood = findScene(kHood);
    if (!BaseView::getIsClickNode(hood, at)) return;
    hood->stopAllActions();
    // Hiding the copy makes onTouchMoved return early, so further moves of this drag cannot start
    // the hood a second time.
    hideCopy();
    hood->setOpacity(255);
    ParManager::getInstance()->addChuXianParticle(hood);
    // No effectEnded follows for the hood: isBusy stays set through the timer and the hood's
    // removal, so a release does not bring the panel back.
    isBusy = true;
    hoodPercent_ = 0.f;
    showBigBar(findScene("jdt"));
    later(0.5f, [this] { startHoodTimer(); });
}

void QXGAMETouFaToolView::startHoodTimer() {
    SoundManager::getInstance()->playLoopEffect(kHoodLoop);
    steam_.clear();
    if (eng::Node* hood = findScene(kHood))
        for (const eng::Vec2& place : kSteamPlaces)
            if (eng::Node* steam = ParManager::getInstance()->addNodeParticle(
                    "Brackenmere/particle_maoyan.plist", hood, 0.5f, 0.5f)) {
                steam->setPosition(place);
                steam_.emplace_back(steam);
            }
    // Each tick adds 1 %, so 100 ticks of 0.1 s fill the bar in about 10 s.
    eng::Action* timer = eng::RepeatForever::create(
        eng::Sequence::create(eng::Delay::create(0.1f), eng::Call::create([this] { hoodTick(); })));
    timer->setTag(kHoodTimerTag);
    runAction(timer);
}

void QXGAMETouFaToolView::hoodTick() {
    hoodPercent_ = std::min(100.f, hoodPercent_ + 1.f);
    eng::Node* jdt = findScene("jdt");
    if (eng::LoadingBar* bar = bigBar(jdt)) bar->setPercent(hoodPercent_);
    if (hoodPercent_ >= 100.f) hoodDone();
}

void QXGAMETouFaToolView::hoodDone() {
    // curlerIn has faded these nodes to 0, so the new pictures come into sight only with the fade
    // to 150 further down.
    for (int part = 0; part < 3; ++part)
        if (auto* hair = dynamic_cast<eng::Sprite*>(findScene(std::string("ren/") + View::kHairNodes[part])))
            hair->setTexture(View::hairPicture(part, "tang"));
    SoundManager::getInstance()->stopLoopEffect(kHoodLoop);
    for (const eng::RefPtr<eng::Node>& steam : steam_)
        if (auto* particles = dynamic_cast<eng::ParticleSystem*>(steam.get())) {
            particles->setDuration(0.f);
            particles->setAutoRemoveOnFinish(true);
        }
    steam_.clear();
    // The timer repeats for ever by itself. Left running, it would stay at 100 % and call hoodDone
    // again every 0.1 s.
    stopActionByTag(kHoodTimerTag);
    // The Hide matters to pickDye, which resets and shows the bar only when it finds it hidden.
    if (eng::Node* jdt = findScene("jdt"))
        jdt->runAction(eng::Sequence::create(eng::FadeTo::create(0.5f, 0), eng::Hide::create()));
    eng::Node* hood = findScene(kHood);
    if (!hood) return;
    // The times add up: 0.5 s wait, 0.25 s lift, 0.75 s sideways with the fade and 0.5 s for the
    // hair, so the curl removal opens 2 s after the bar is full.
    hood->runAction(eng::Sequence::create(
        eng::Delay::create(0.5f),
        eng::Call::create([] { SoundManager::getInstance()->playClickToolDouDou(); }),
        eng::MoveBy::create(0.25f, {0.f, 50.f}),
        eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
        eng::Spawn::create(eng::MoveBy::create(0.75f, {-800.f, 0.f}), eng::FadeTo::create(0.75f, 0)),
        eng::Call::create([this] {
            for (const char* name : View::kHairNodes)
                if (eng::Node* hair = findScene(std::string("ren/") + name))
                    hair->runAction(eng::FadeTo::create(0.5f, 150));
            for (const char* overlays : View::kCurledGroups)
                if (eng::Node* holder = findScene(std::string("ren/") + overlays))
                    holder->runAction(eng::FadeTo::create(0.5f, 0));
        }),
        eng::Delay::create(0.5f), eng::Call::create([this] {
            QXGAMEZhiZuoTouFaView* view = scene();
            if (!view) return;
            // Hands control to the scene view. At this point step is still 11 and isBusy still
            // set, so the panel takes no picks.
            view->isUncurling = true;
            if (eng::Node* group = view->curlerGroup())
                if (eng::Node* first = group->getChildByName("juanfa1"))
                    HeadManager::getInstance()->addClickHead(first, HEAD_CENTER);
        })));
}

// ---------------------------------------------------------------- dye spray, step 12

void QXGAMETouFaToolView::pickDye(eng::Touch* touch) {
    if (eng::Sprite* copy = getDropingView())
        if (eng::Node* spray =
                ParManager::getInstance()->addNodeParticle("Brackenmere/penshui.plist", copy, 0.5f, 0.5f)) {
            spray->setPosition(8.5f, 111.71f);
            spray->setRotation(-27.52f);
        }
    SoundManager::getInstance()->playLoopEffect(kSprayLoop);
    DrawManager::getInstance()->onDrawBegan(touch->getLocation());
    eng::Node* jdt = findScene("jdt");
    // showBigBar sets 0 %, so it is called only for a hidden bar: picked up again after 3 spots,
    // the spray keeps its 300 / 7 = 42.9 %.
    if (jdt && !jdt->isVisible()) showBigBar(jdt);
    if (eng::Node* spots = findScene(kDyeSpotHolder)) spots->setVisible(true);
}

void QXGAMETouFaToolView::moveDye(eng::Touch*, eng::Vec2 tip) {
    for (eng::Node* spot : childrenOf(findScene(kDyeSpotHolder))) {
        // The count test makes the ending below run once, even when the tip touches further spots
        // in the same move.
        if (dyeCount >= kDyeSpots || !BaseView::getIsClickNode(spot, tip)) continue;
        spot->setVisible(false);
        ++dyeCount;
        if (eng::LoadingBar* bar = bigBar(findScene("jdt"))) bar->setPercent(dyeCount * 100.f / kDyeSpots);
        if (dyeCount < kDyeSpots) continue;
        // Stays set, with no effectEnded to follow, so a release before the finale does not bring
        // the panel back.
        isBusy = true;
        if (eng::Node* jdt = findScene("jdt")) jdt->runAction(eng::FadeTo::create(0.5f, 0));
        hideCopy();
        if (QXGAMEZhiZuoTouFaView* view = scene()) {
            eng::Node* mist = ReaderManager::getActionNodeFromStudio(
                "qx_csb/4_ranfa_anim.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT, false, 1024, 680);
            if (mist) {
                mist->setName(kDyeMist);
                view->addChild(mist);
            }
        }
        // The finger may still be down, so the loop cannot wait for onTouchEnded to stop it.
        SoundManager::getInstance()->stopLoopEffect(kSprayLoop);
        SoundManager::getInstance()->playLoopEffect(kDyeEndLoop);
        later(kFinaleDelay, [this] {
            if (QXGAMEZhiZuoTouFaView* view = scene()) view->playFinale();
        });
    }
    if (dyeCount >= kDyeSpots) return;
    // Each part is tested by itself, so a tip over two overlapping parts colours both, drawing the
    // "ran" picture over the "tang" one around the tip.
    for (int part = 0; part < 3; ++part) {
        auto* hair = dynamic_cast<eng::Sprite*>(findScene(std::string("ren/") + View::kHairNodes[part]));
        if (!hair || !BaseView::getIsClickNode(hair, tip)) continue;
        DrawManager::getInstance()->drawImage(hair, tip, View::hairPicture(part, "tang"),
                                              View::hairPicture(part, "ran"), DRAWTYPE_COVER, kDyeRadius,
                                              false);
    }
}
