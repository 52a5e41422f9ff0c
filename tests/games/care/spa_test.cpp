// The spa played by touch: its first dialogue, the pick rule, each tool's counters and end, the
// mask painted on real pixels, the fruit and butterfly stages, the finale and Next.
#include "engine/layout/timeline.h"
#include "engine/ui/picture_item.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/loading_bar.h"
#include "shell/button_layer.h"
#include "shell/language_manager.h"
#include "shell/reader_manager.h"
#include "shell/screen_manager.h"
#include "shell/sound_manager.h"
#include "tests/games/care/spa_session.h"
#include "toolkit/draw_manager.h"

namespace {

using SpaTest = SpaSession;

[[maybe_unused]] bool loops(const char* name) {
    for (const auto& l : SoundManager::getInstance()->getLoopEffects())
        if (l.name == name) return true;
    return false;
}

TEST_F(SpaTest, PlaysFromTheFirstDialogueToTheFinaleAndNextLeadsToTheMap) {
    enterSpa();
    playUntil(22);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(view()->butterfliesSent, 6);
    host().advance(0.8f);
    ASSERT_NE(finale(), nullptr);
    EXPECT_FALSE(bar()->isVisible());
    ButtonLayer::getInstance()->setNextVisible(true, false);
    host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getNextButton()));
    EXPECT_TRUE(waitFor([] { return ScreenManager::getInstance()->currentScene == SCENE_MAP; }, 1.f));
}

}  // namespace
