// The play-through's language leg: the title's language bubble and the picker it opens, with
// scripted touches only. Used by playthrough.cpp while the title screen stands.
//
// playLanguagePicker(host, hooks) taps the bubble, waits for the picker on the pop-up layer,
// asks hooks.shot for "title_language_picker" and closes the picker with its "close" button.
// playLanguageShots(host, hooks) plays every language from 1 to 13 in turn: it opens the picker,
// taps that language's choice, waits for the title rebuilt behind the loading overlay, opens the
// picker again and asks hooks.shot for "language_STEM" (the language file's stem), then closes
// it. Each answers "" when done, else what did not happen, and prints one line per step
// ("language: ...").
#pragma once

#include <cstdio>
#include <string>

#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "shell/app/home_view.h"
#include "shell/app/language_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/ui_layer.h"
#include "tools/route_common.h"

namespace language_route {

class Player : RouteLeg {
public:
    Player(eng::Host& host, const RouteHooks& hooks) : RouteLeg(host, hooks) {}

    std::string picker() {
        std::string broken = open();
        if (!broken.empty()) return broken;
        hooks_.shot("title_language_picker");
        return close();
    }

    std::string everyLanguage() {
        for (int language = 1; language <= 13; ++language) {
            std::string broken = open();
            if (!broken.empty()) return broken;
            eng::Node* choice = choiceFor(language);
            if (!choice) return "no choice for language " + std::to_string(language);
            say("pick " + std::to_string(language));
            host_.tap(eng::Host::centreOf(choice));
            const std::string picked = " after picking language " + std::to_string(language);
            if (!wait([] { return !overlayGone(); }, 1.f)) return "no loading overlay" + picked;
            if (!wait([] { return title() && overlayGone() && !pickerShown(); }, 6.f))
                return "the title was not rebuilt" + picked;
            if (LanguageManager::getInstance()->getCurrentLanguage() != language)
                return "the pick did not set language " + std::to_string(language);
            advance(0.5f);
            broken = open();
            if (!broken.empty()) return broken;
            hooks_.shot("language_" + LanguageManager::getLanguageStem(language));
            broken = close();
            if (!broken.empty()) return broken;
        }
        return "";
    }

private:
    static HomeView* title() { return dynamic_cast<HomeView*>(MainLayer::getInstance()->getUINode()); }
    static LanguageView* pickerShown() {
        for (eng::Node* n : UiLayer::getInstance()->getChildren())
            if (auto* v = dynamic_cast<LanguageView*>(n)) return v;
        return nullptr;
    }
    static eng::Node* choiceFor(int language) {
        LanguageView* picker = pickerShown();
        eng::Node* ui = picker ? picker->getUINode() : nullptr;
        if (!ui) return nullptr;
        for (eng::Node* n : ui->getChildren())
            if (n->getName() == "language" && n->getTag() == language) return n;
        return nullptr;
    }
    // The bubble of the current language: the visible child of "paopao".
    eng::Node* bubble() const {
        eng::Node* paopao = host_.find("paopao");
        if (!paopao) return nullptr;
        for (eng::Node* n : paopao->getChildren())
            if (n->isVisible()) return n;
        return nullptr;
    }
    std::string open() {
        eng::Node* b = bubble();
        if (!b) return "no language bubble on the title";
        say("bubble tapped");
        host_.tap(eng::Host::centreOf(b));
        if (!wait([] { return pickerShown() != nullptr; }, 1.f)) return "the bubble did not open the picker";
        advance(0.3f);
        return "";
    }
    std::string close() {
        LanguageView* picker = pickerShown();
        eng::Node* x = picker && picker->getUINode() ? picker->getUINode()->getChildByName("close") : nullptr;
        if (!x) return "no close button on the picker";
        host_.tap(eng::Host::centreOf(x));
        if (!wait([] { return pickerShown() == nullptr; }, 1.f)) return "the picker did not close";
        say("picker closed");
        return "";
    }
    static void say(const std::string& what) { std::printf("language: %s\n", what.c_str()); }
};

}  // namespace language_route

inline std::string playLanguagePicker(eng::Host& host, const RouteHooks& hooks) {
    return language_route::Player(host, hooks).picker();
}

inline std::string playLanguageShots(eng::Host& host, const RouteHooks& hooks) {
    return language_route::Player(host, hooks).everyLanguage();
}
