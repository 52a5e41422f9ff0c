#include "shell/core/reward_video_manager.h"

#include "engine/action/actions.h"
#include "shell/core/game_reset.h"
#include "shell/core/ui_layer.h"

namespace {
struct RewardVideoManagerInstance : RewardVideoManager {};
RewardVideoManager* g_reward = nullptr;
}  // namespace

RewardVideoManager* RewardVideoManager::getInstance() {
    if (!g_reward) {
        g_reward = new RewardVideoManagerInstance();
        registerGameReset([] {
            g_reward->setOpenLock(nullptr);
            g_reward->setRewardVideoSuccess(false);
        });
    }
    return g_reward;
}

void RewardVideoManager::onRewardVideoClose(bool complete) {
    UiLayer* ui = UiLayer::getInstance();
    if (ui && ui->getChildByName("video_loading")) ui->removeChildByName("video_loading", true);
    eng::Node* item = getOpenLock();
    if (!item || !complete) return;
    item->runAction(eng::Sequence::create(eng::Delay::create(0.2f), eng::Call::create([this] {
        eng::Node* node = getOpenLock();
        if (!node) return;
        if (node->getChildByName("lock_rewardvideo")) node->removeChildByName("lock_rewardvideo", true);
        setOpenLock(nullptr);
    })));
}
