#include "shell/core/navigation.h"

#include "engine/base/log.h"

namespace {

class StandInNavigation : public Navigation {
public:
    CURRENTSCENE getCurrentScene() const override { return SCENE_NONE; }
    void changeScene(CURRENTSCENE scene, bool) override {
        eng::log("Navigation: no application installed, scene %d not shown", static_cast<int>(scene));
    }
    void setNextVisible(bool, bool) override {}
    bool getNextVisible() const override { return false; }
    void setTopButtonsVisible(bool) override {}
    bool getCanBeShowFull() override { return false; }
    void setCanBeShowFull(bool) override {}
    void setBannerClose() override {}
    eng::Vec2 getCardTarget() const override { return {0, 0}; }
    void onSave() override {}
};

StandInNavigation g_standIn;
Navigation* g_installed = nullptr;

}  // namespace

// Chosen anew at each call: a reference kept from before an install would still lead to the
// previous object.
Navigation& Navigation::get() { return g_installed ? *g_installed : g_standIn; }

void Navigation::install(Navigation* navigation) { g_installed = navigation; }
