// A player's session with the game in the headless host, for the toolkit's tests.
//
// On GameSession's fresh engine and data folder, each test boots the game with consent given;
// the logo scene stays up (the splash is never answered), so the toolkit's views are built
// directly and handed to MainLayer as the scene switcher would, then driven by touches and time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/core/base_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"

class ToolkitSession : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        if (!HasFatalFailure()) bootAtLogo();
    }

    static eng::Scene* scene() { return eng::Engine::instance().runningScene(); }
    static EffectLayer* effects() { return EffectLayer::getInstance(); }

    // Builds a view with the usual view creation and makes it the current screen view.
    template <class T>
    T* showView() {
        T* view = BaseView::createView<T>();
        MainLayer::getInstance()->addUINode(view);
        return view;
    }

    // EffectLayer's children named `name`, in drawing order.
    static std::vector<eng::Node*> effectChildren(const std::string& name) {
        std::vector<eng::Node*> out;
        for (eng::Node* n : effects()->getChildren())
            if (n->getName() == name) out.push_back(n);
        return out;
    }
};

// Float comparison for positions and scales that went through actions.
#define EXPECT_NEAR_VEC(v, ex, ey)       \
    do {                                 \
        EXPECT_NEAR((v).x, (ex), 1e-3f); \
        EXPECT_NEAR((v).y, (ey), 1e-3f); \
    } while (0)
