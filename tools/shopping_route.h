// The play-through's shopping leg: from the level map to the feeding game, with scripted touches
// only. Used by playthrough.cpp while the level map stands and takes taps.
//
// playShoppingRoute(host, hooks) taps level 3 on the map, waits for the shopping scene behind the
// loading overlay, waits for the first bubble to type out and taps it away, then plays the ten
// wishes in their order: for each, once the wish takes input, a tap on the wish picture (the
// hint sparkle on the shelf), a press on the wished item, a hold until its copy has grown, one
// move that puts the copy's tip point (-0.3, 0.3 of the copy's scaled size from the finger) on
// the basket's drop zone, and the release. After the tenth item it waits for the Next button,
// taps it and waits for the feeding scene. It prints one line per step ("shopping: ...") and
// asks hooks.shot for screenshots along the way. Answers "" when the feeding scene was reached,
// else what did not happen.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "games/care/qxgame_cai_gou_view.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/loading_view.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tools/route_common.h"

using ShoppingRouteHooks = RouteHooks;

namespace shopping_route {

class Player : RouteLeg {
public:
    Player(eng::Host& host, const ShoppingRouteHooks& hooks) : RouteLeg(host, hooks) {}

    std::string play() {
        auto* map = dynamic_cast<MapView*>(MainLayer::getInstance()->getUINode());
        eng::Node* shu = map && map->getUINode() ? map->getUINode()->getChildByName("shu") : nullptr;
        eng::Node* level = shu ? shu->getChildByTag(3) : nullptr;
        if (!level) return "no level 3 on the map";
        advance(1.f);  // the map takes taps 2.7 s after it entered
        std::printf("tap level 3\n");
        host_.tap(eng::Host::centreOf(level));
        if (!wait([] { return ScreenManager::getInstance()->currentScene == SCENE_CAIGOU; }, 2.f))
            return "level 3 did not open the shopping";
        if (!wait([] { return scene() && overlayGone(); }, 4.f)) return "the shopping scene was not built";
        advance(1.5f);
        hooks_.shot("shopping");

        eng::Node* bubble = ui("dhk_root/dhk1");
        eng::Node* text = ui("dhk_root/dhk1/text");
        if (!bubble || !text) return "no dialogue bubble";
        if (!wait([&] { return bubble->isVisible() && text->getOpacity() == 255; }, 10.f))
            return "the first bubble did not type out";
        hooks_.shot("shopping_dialogue");
        host_.tap({900.f, 560.f});
        say("first bubble closed");

        for (int n = 1; n <= QXGAMECaiGouView::kWishes; ++n) {
            if (!wait([n] { return scene()->inputOn && scene()->count == n; }, 4.f))
                return "wish " + std::to_string(n) + " did not come";
            eng::Node* icon = ui("ma/xfk/icon");
            eng::Node* shelf = ui("huojia");
            eng::Node* group = shelf ? shelf->getChildByTag(n) : nullptr;
            eng::Node* item = group ? group->getChildByName("shiwu") : nullptr;
            eng::Node* zone = ui("kuang/chufa_area");
            if (!icon || !item || !zone) return "wish " + std::to_string(n) + ": a layout node is missing";
            host_.tap(eng::Host::centreOf(icon));  // the hint sparkle on the shelf
            if (n == 1) hooks_.shot("shopping_wish");
            finger_ = eng::Host::centreOf(item);
            host_.press(finger_);
            host_.frame();
            if (!copy()) return "wish " + std::to_string(n) + ": the item was not picked";
            advance(0.6f);
            tipTo(zone->getParent()->toWorld(zone->getPosition()));
            if (scene()->inputOn) return "wish " + std::to_string(n) + ": the item was not delivered";
            release();
            if (n == 1) {
                advance(0.5f);
                hooks_.shot("shopping_delivery");
            }
            std::printf("shopping: wish %d delivered\n", n);
        }
        eng::Node* next = ButtonLayer::getInstance()->getNextButton();
        if (!wait([next] { return next && next->isVisible(); }, 6.f)) return "no Next button after the tenth item";
        std::printf("finale: shopping\n");
        advance(0.5f);
        hooks_.shot("shopping_finale");
        std::printf("tap next\n");
        host_.tap(eng::Host::centreOf(next));
        if (!wait([] { return ScreenManager::getInstance()->currentScene == SCENE_WEISHI; }, 1.f))
            return "Next did not lead to the feeding game";
        if (!wait([] { return dynamic_cast<QXGAMEWeiShiView*>(MainLayer::getInstance()->getUINode()) && overlayGone(); },
                  4.f))
            return "the feeding scene was not built";
        hooks_.shot("feeding");
        return "";
    }

private:
    static QXGAMECaiGouView* scene() { return dynamic_cast<QXGAMECaiGouView*>(MainLayer::getInstance()->getUINode()); }
    static eng::Node* ui(const std::string& path) { return scene() ? scene()->findUI(path) : nullptr; }
    static void say(const char* what) { std::printf("shopping: %s\n", what); }
    // One move event that puts the copy's tip at the world point.
    void tipTo(eng::Vec2 target) {
        eng::Node* c = copy();
        if (!c) return;
        const eng::Size s = c->getContentSize();
        finger_ = {target.x + 0.3f * s.width * c->getScaleX(), target.y - 0.3f * s.height * c->getScaleY()};
        host_.moveTo(finger_);
        host_.frame();
    }
};

}  // namespace shopping_route

inline std::string playShoppingRoute(eng::Host& host, const ShoppingRouteHooks& hooks) {
    return shopping_route::Player(host, hooks).play();
}
