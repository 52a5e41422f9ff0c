// A player's session in the shopping game, for the care tests.
//
// enterShopping() boots the game (consent stored), waits for the title's start button, taps it,
// waits for the level map to take taps and taps level 3; it returns once the shopping view is
// built (builtAt). The helpers speak in touches and time: open the wishes (close the first
// bubble once it is typed out), press on a shelf item, move the finger so that the dragged
// copy's tip point (-0.3, 0.3 of the copy's scaled size from the finger) lands on a world point,
// release, and deliver whole wishes.
#pragma once

#include <string>

#include "engine/fx/particle_system.h"
#include "games/care/qxgame_cai_gou_view.h"
#include "tests/games/care/treatment_session.h"

class ShoppingSession : public TreatmentSession {
public:
    // Title -> start -> map -> level 3 -> the shopping view built.
    void enterShopping() {
        ASSERT_NO_FATAL_FAILURE(boot());
        ASSERT_NO_FATAL_FAILURE(reachMap());
        ASSERT_NO_FATAL_FAILURE(tapLevel(3));
        ASSERT_TRUE(waitFor([] { return shop() != nullptr; }, 6.f)) << "level 3 opened nothing";
        builtAt = now();
    }

    static QXGAMECaiGouView* shop() { return showing<QXGAMECaiGouView>(); }
    static eng::Node* sui(const std::string& path) { return shop() ? shop()->findUI(path) : nullptr; }
    static eng::Node* group(int n) { return sui("huojia") ? sui("huojia")->getChildByTag(n) : nullptr; }
    // The shelf item of group n (its child named "shiwu").
    static eng::Node* item(int n) { return group(n) ? group(n)->getChildByName("shiwu") : nullptr; }
    static eng::Node* shadow(int n) { return group(n) ? group(n)->getChildByName("yingzi") : nullptr; }
    static eng::Node* basketItem(int n) { return sui("kuang/shiwu") ? sui("kuang/shiwu")->getChildByTag(n) : nullptr; }
    static eng::Node* icon() { return sui("ma/xfk/icon"); }
    static eng::Vec2 zone() { return worldOf(sui("kuang/chufa_area")); }
    static eng::Node* dialogText() { return sui("dhk_root/dhk1/text"); }
    // The hint sparkles of group n on the effect layer.
    static int sparkles(int n) {
        int k = 0;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
                k += p->getFile() == "particle/particle_q.plist" && p->getTag() == n && p->getName() == group(n)->getName();
        return k;
    }
    static bool burst() {
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
                if (p->getFile() == "wancheng/tongguan.plist") return true;
        return false;
    }

    // Waits for dialogue 1 typed out, taps an empty spot and waits for the first wish to take input.
    void openWishes() {
        ASSERT_TRUE(waitFor([] { return sui("dhk_root/dhk1")->isVisible() && dialogText()->getOpacity() == 255; },
                            8.f));
        host().tap(kEmptySpot);
        ASSERT_TRUE(waitFor([] { return shop()->inputOn; }, 1.5f));
        ASSERT_EQ(shop()->count, 1);
    }
    // Presses on item n and holds until its copy has grown (0.6 s). True when a drag began.
    bool grab(int n) {
        if (!item(n)) return false;
        finger = eng::Host::centreOf(item(n));
        host().press(finger);
        host().frame();
        if (!copy()) return false;
        host().advance(0.6f);
        return true;
    }
    // One move event that puts the copy's tip at the world point.
    void tipAt(eng::Vec2 target) {
        eng::Node* c = copy();
        ASSERT_NE(c, nullptr);
        const eng::Size s = c->getContentSize();
        finger = {target.x + 0.3f * s.width * c->getScaleX(), target.y - 0.3f * s.height * c->getScaleY()};
        host().moveTo(finger);
        host().frame();
    }
    void letGo() {
        host().release(finger);
        host().frame();
    }
    // Drags the wanted item into the basket and lets go; waits for the next wish (or the ending).
    void deliverWish() {
        const int n = shop()->count;
        ASSERT_TRUE(grab(n)) << "wish " << n;
        tipAt(zone());
        ASSERT_FALSE(shop()->inputOn) << "wish " << n << " not delivered";
        letGo();
        if (n < 10) {
            ASSERT_TRUE(waitFor([n] { return shop()->inputOn && shop()->count == n + 1; }, 3.f)) << "after " << n;
        }
    }

    eng::Vec2 finger;
};
