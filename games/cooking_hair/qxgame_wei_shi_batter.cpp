// The feeding game's first stage: the five ingredients poured into the bowl, the stirring hint
// and the stirring (QXGAMEWeiShiView, see its header).
//
// Ingredient k (tag k) is brought in 0.5 s after dialogue 2 closes (k = 1) or 2.5 s after
// ingredient k - 1 poured. A pour happens on a move whose tip lies closer than 65 to
// "jiaoban"/"dao_area": the copy hides, the guide sparkle goes, the ingredient leaves the window
// for good, its pour animation plays at the batter piece of its tag for 2 s, then the piece shows
// with a small burst and 0.5 s later the next ingredient (or, after the olive oil, the stirring
// hint) comes. Stirring counts one per move of the stick, 255 in all.
#include <algorithm>

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/loading_bar.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/core/sound_manager.h"
#include "toolkit/par_manager.h"

namespace {

struct Ingredient {
    const char* dragPicture;  // "" drags the node itself
    const char* pourAnim;
    const char* sound;
};

// By tag - 1: egg, flour, milk, sugar, olive oil.
constexpr Ingredient kPours[] = {
    {"", "qx_csb/3_dajidan_anim.csb", "Brackenmere/baikaijidan.mp3"},
    {"qx_3weishi/qx_guocheng/jiaoban/qx_mianfen2.png", "qx_csb/3_daomianfen_anim.csb",
     "Brackenmere/daomianfen.mp3"},
    {"qx_3weishi/qx_guocheng/jiaoban/qx_niunai2.png", "qx_csb/3_daoniunai_anim.csb",
     "Brackenmere/daoshui.mp3"},
    {"qx_3weishi/qx_guocheng/jiaoban/qx_baitang1.png", "qx_csb/3_daotang_anim.csb",
     "Brackenmere/daomianfen.mp3"},
    {"qx_3weishi/qx_guocheng/jiaoban/qx_ganlany1.png", "qx_csb/3_daoganlanyou_anim.csb",
     "Brackenmere/daoshui.mp3"},
};
constexpr const char* kStirSound = "Brackenmere/jiaoyeti.mp3";
constexpr const char* kHintAnim = "qx_csb/3_jiaoban_tishi_anim.csb";
constexpr const char* kHintName = "jiaoban_tishi_anim";
constexpr const char* kPuff = "Brackenmere/mianfen1.plist";

void setBar(eng::Node* bar, float percent) {
    if (auto* b = dynamic_cast<eng::LoadingBar*>(bar)) b->setPercent(percent);
}

void setLayerOpacity(eng::Node* n, int opacity) {
    if (n) n->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}

}  // namespace

bool QXGAMEWeiShiView::pickIngredient(eng::Touch* touch) {
    eng::Node* food = findUI("shiwu");
    if (!food) return false;
    for (const char* name : kIngredients) {
        eng::Node* n = food->getChildByName(name);
        if (!BaseView::getIsClickNode(n, touch->getLocation())) continue;
        const int tag = n->getTag();
        const char* picture = tag >= 1 && tag <= 5 ? kPours[tag - 1].dragPicture : "";
        startDrag(touch, n, picture, false, 1.f);
        if (eng::Node* area = findUI("jiaoban/dao_area")) ParManager::getInstance()->addGuideTiShi(area, 1.f);
        return true;
    }
    return false;
}

void QXGAMEWeiShiView::pour(eng::Node* ingredient) {
    getDropingView()->setVisible(false);
    ParManager::getInstance()->removeGuideTiShi(findUI("jiaoban/dao_area"));
    // Its fly-in may still be running; it would carry the ingredient back onto its place.
    ingredient->stopAllActions();
    ingredient->setPositionX(ingredient->getPositionX() + designWidth());
    const int tag = ingredient->getTag();
    if (tag < 1 || tag > 5) return;
    const Ingredient& what = kPours[tag - 1];
    eng::Node* pieces = findUI("jiaoban/wan/jiaoban0");
    eng::Node* piece = pieces ? pieces->getChildByTag(tag) : nullptr;
    eng::Node* anim = addAnimAt(what.pourAnim, piece);
    SoundManager::getInstance()->playEffect(what.sound);
    if (tag == 1)
        runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([] {
                                            SoundManager::getInstance()->playClickToolDouDou();
                                        })));
    runAction(eng::Sequence::create(eng::Delay::create(2.f), eng::Call::create([anim, piece] {
                                        if (anim) anim->removeFromParent();
                                        if (!piece) return;
                                        piece->setVisible(true);
                                        ParManager::getInstance()->addWanChengXiaoParticle(piece, true);
                                    }),
                                    eng::Delay::create(0.5f),
                                    eng::Call::create([this, tag] { afterPour(tag); })));
}

void QXGAMEWeiShiView::afterPour(int tag) {
    if (tag < 5)
        showDaoJuWithTag(tag + 1);
    else
        stirHint();
}

void QXGAMEWeiShiView::stirHint() {
    eng::Node* bowl = findUI("jiaoban/wan");
    eng::Node* stick = findUI("jiaoban/wan/qx_jiaobanbang");
    if (!bowl || !stick) return;
    fadeInFromZero(stick);
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([bowl] {
                                        if (eng::Node* hint = addAnimAt(kHintAnim, bowl))
                                            hint->setName(kHintName);
                                        SoundManager::getInstance()->playEffect(kStirSound);
                                        bowl->setVisible(false);
                                    }),
                                    eng::Delay::create(2.1f), eng::Call::create([this, bowl] {
                                        for (const char* layer : {"jiaoban1", "jiaoban2", "jiaoban3"})
                                            if (eng::Node* n = bowl->getChildByName(layer)) {
                                                n->setVisible(true);
                                                n->setOpacity(0);
                                            }
                                        bowl->setVisible(true);
                                        bowl->getParent()->removeChildByName(kHintName);
                                        isStirReady = true;
                                        setBar(findUI("jdt/loading"), 0.f);
                                        fadeInFromZero(findUI("jdt"));
                                    })));
}

bool QXGAMEWeiShiView::takeStick(eng::Touch* touch) {
    eng::Node* stick = findUI("jiaoban/wan/qx_jiaobanbang");
    if (!isStirReady || !BaseView::getIsClickNode(stick, touch->getLocation())) return false;
    setClickNode(stick);
    return true;
}

void QXGAMEWeiShiView::stir(eng::Touch* touch) {
    eng::Node* stick = getClickNode();
    eng::Node* bowl = stick->getParent();
    if (!bowl) return;
    eng::Vec2 p = bowl->toNode(touch->getLocation());
    p.x = std::clamp(p.x, kStickMinX, kStickMaxX);
    p.y = std::clamp(p.y, kStickMinY, kStickMaxY);
    stick->setPosition(p);
    SoundManager::getInstance()->playTimeEffect(kStirSound, 2.5f);
    const int c = ++stirCount;
    setBar(findUI("jdt/loading"), static_cast<float>(c) * 100.f / static_cast<float>(kStirMoves));
    // A flour puff at every whole ten per cent (0 % included), several moves in a row each.
    if (c * 100 / kStirMoves % 10 == 0)
        if (eng::ParticleSystem* puff =
                ParManager::getInstance()->addNodeParticle(kPuff, bowl, 0.5f, 0.65f)) {
            puff->setDuration(0.5f);
            puff->setAutoRemoveOnFinish(true);
        }
    eng::Node* layer[4] = {bowl->getChildByName("jiaoban0"), bowl->getChildByName("jiaoban1"),
                           bowl->getChildByName("jiaoban2"), bowl->getChildByName("jiaoban3")};
    if (c <= 100) {
        setLayerOpacity(layer[0], (100 - c) * 255 / 100);
        setLayerOpacity(layer[1], c * 255 / 100);
    } else if (c <= 200) {
        setLayerOpacity(layer[1], (200 - c) * 255 / 100);
        setLayerOpacity(layer[2], (c - 100) * 255 / 100);
    } else {
        setLayerOpacity(layer[2], (255 - c) * 255 / 55);
        setLayerOpacity(layer[3], (c - 200) * 255 / 55);
    }
    if (c >= kStirMoves) stirDone();
}

void QXGAMEWeiShiView::stirDone() {
    stirCount = kStirMoves;
    eng::Node* bowl = findUI("jiaoban/wan");
    eng::Node* top = findUI("jiaoban/wan/jiaoban3");
    setLayerOpacity(top, 255);
    for (const char* layer : {"jiaoban2", "jiaoban1", "jiaoban0"})
        if (eng::Node* n = bowl ? bowl->getChildByName(layer) : nullptr) {
            n->setOpacity(0);
            n->setVisible(false);
        }
    eng::Node* stick = getClickNode();
    setClickNode(nullptr);
    isStirReady = false;
    if (top) ParManager::getInstance()->addWanChengParticle(top, true);
    showDaoJuWithTag(6);
    if (eng::Node* bar = findUI("jdt")) bar->runAction(eng::FadeTo::create(0.5f, 0));
    if (stick)
        stick->runAction(eng::Sequence::create(
            eng::MoveBy::create(0.35f, {0.f, 100.f}),
            eng::Spawn::create(eng::MoveBy::create(0.75f, {800.f, 0.f}), eng::FadeTo::create(0.75f, 0))));
}
