/*
 * Keeps the table of locked items in memory and carries one tapped item through its ad to the
 * unlock. The tap stores the item as OpenLock, with its icon key if it has one, before the ad
 * starts; the close report reads both back and schedules the unlock. Queries, badges and unlocking
 * all search the same table by exact name and index, so the key used to draw a badge must be the
 * one passed with the tap.
 */
#include "shell/core/reward_video_manager.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "shell/core/base_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"
#include "shell/core/navigation.h"
#include "shell/core/reward_video_lock_view.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/ui_layer.h"

namespace {

// One run of the lock table: one entry per index first..last; only the last index of a run
// with `lastNeedsVideo` unlocks by rewarded video, every other by interstitial.
struct LockRun {
    const char* name;
    int first;
    int last;
    bool lastNeedsVideo;
};

// Names are compared whole, so the runs with the longer prefix and those without it are separate
// items even where the rest of the name agrees.
constexpr LockRun kLockRuns[] = {
    // the makeup, saddle-making and dress-up lists' second pages
    {"neigou_icon_QXGAMEHuaZhuang_meimao", 6, 8, true},
    {"neigou_icon_QXGAMEHuaZhuang_jiemao", 6, 8, true},
    {"neigou_icon_QXGAMEHuaZhuang_yanying", 6, 8, true},
    {"neigou_icon_QXGAMEHuaZhuang_saihong", 6, 8, true},
    {"neigou_icon_QXGAMEHuaZhuang_kouhong", 6, 8, true},
    {"neigou_icon_QXGAMEHuaZhuang_tongkong", 6, 8, true},
    {"neigou_icon_QXGAMEZhiZuoMaAn_yanse", 5, 6, false},
    {"neigou_icon_QXGAMEZhiZuoMaAn_huawen", 5, 6, false},
    {"neigou_icon_QXGAMEZhiZuoMaAn_baoshi", 7, 10, true},
    {"neigou_icon_QXGAMEZhiZuoMaAn_zhuangshi", 6, 8, true},
    {"neigou_icon_ZhuangBan_TouFa_QXGAME", 3, 4, false},
    {"neigou_icon_ZhuangBan_LianYi_QXGAME", 7, 10, true},
    {"neigou_icon_ZhuangBan_TouShi_QXGAME", 7, 10, true},
    {"neigou_icon_ZhuangBan_ShouNa_QXGAME", 7, 10, true},
    {"neigou_icon_ZhuangBan_WeiBa_QXGAME", 3, 4, false},
    {"neigou_icon_ZhuangBan_WeiZhuang_QXGAME", 7, 10, true},
    {"neigou_icon_ZhuangBan_XiangLian_QXGAME", 7, 10, true},
    // their first pages
    {"icon_QXGAMEHuaZhuang_meimao", 3, 5, true},
    {"icon_QXGAMEHuaZhuang_jiemao", 3, 5, true},
    {"icon_QXGAMEHuaZhuang_yanying", 3, 5, true},
    {"icon_QXGAMEHuaZhuang_saihong", 3, 5, true},
    {"icon_QXGAMEHuaZhuang_kouhong", 3, 5, true},
    {"icon_QXGAMEHuaZhuang_tongkong", 3, 5, true},
    {"icon_QXGAMEZhiZuoMaAn_yanse", 3, 4, true},
    {"icon_QXGAMEZhiZuoMaAn_huawen", 3, 4, true},
    {"icon_QXGAMEZhiZuoMaAn_baoshi", 3, 6, true},
    {"icon_QXGAMEZhiZuoMaAn_zhuangshi", 3, 5, true},
    {"icon_ZhuangBan_TouFa_QXGAME", 2, 3, true},
    {"icon_ZhuangBan_LianYi_QXGAME", 3, 6, true},
    {"icon_ZhuangBan_TouShi_QXGAME", 3, 6, true},
    {"icon_ZhuangBan_ShouNa_QXGAME", 3, 6, true},
    {"icon_ZhuangBan_WeiBa_QXGAME", 2, 3, true},
    {"icon_ZhuangBan_WeiZhuang_QXGAME", 3, 6, true},
    {"icon_ZhuangBan_XiangLian_QXGAME", 3, 6, true},
    // nodes: the show stage's thumbnails and the hair styles, by node name and tag
    {"beijing_ui1", 1, 1, true},
    {"lizi_ui2", 6, 6, true},
    {"qx_faxing3", 3, 3, false},
    {"qx_faxing4", 4, 4, true},
};

// The base constructor is protected, so getInstance() cannot create the base directly; this empty
// derived type can be created there.
struct RewardVideoManagerInstance : RewardVideoManager {};
RewardVideoManager* g_reward = nullptr;

}  // namespace

RewardVideoManager::RewardVideoManager() {
    initLock();
}

RewardVideoManager* RewardVideoManager::getInstance() {
    if (!g_reward) {
        g_reward = new RewardVideoManagerInstance();
        // Registered once, together with the creation. The reset refreshes the object in place, so
        // pointers obtained from getInstance() before it stay valid.
        registerGameReset([] {
            g_reward->initLock();
            g_reward->setOpenLock(nullptr);
            g_reward->setRewardVideoSuccess(false);
            g_reward->setUnlockEffect({});
        });
    }
    return g_reward;
}

void RewardVideoManager::setOpenLock(eng::Node* node) {
    OpenLock_ = eng::RefPtr<eng::Node>(node);
    // Because the key is dropped here, startAd has to store its icon key after calling
    // setOpenLock; in the other order the key would be lost and the unlock would fall back to the
    // node's name and tag.
    openIconKey_.reset();
}

void RewardVideoManager::initLock() {
    // Clearing first makes a repeated call rebuild the table instead of adding to it.
    locks_.clear();
    // Both ends of a run are included. The run 7 to 10 with lastNeedsVideo gives four entries: 7,
    // 8 and 9 for an interstitial and 10 for a video. A run of a single index, such as 1 to 1,
    // gives just the video entry.
    for (const LockRun& run : kLockRuns)
        for (int i = run.first; i <= run.last; ++i)
            locks_.push_back({run.name, i, false, run.lastNeedsVideo && i == run.last});
}

bool RewardVideoManager::isLocked(const std::string& name, int index) const {
    for (const REWARDVIDEO_TYPE& e : locks_)
        if (e.index == index && e.name == name) return !e.isOpen;
    return false;
}

bool RewardVideoManager::getIconIsLock(const std::string& iconName, int iconNum) const {
    return isLocked(iconName, iconNum);
}

bool RewardVideoManager::getNodeIsLock(eng::Node* node) const {
    return node && isLocked(node->getName(), node->getTag());
}

void RewardVideoManager::addBadge(eng::Node* item, const std::string& name, int index) {
    // The lock test sits here, so a list can call this for every item it builds and only locked
    // ones get a badge.
    if (!item || !isLocked(name, index)) return;
    RewardVideoLockView* badge = BaseView::createView<RewardVideoLockView>();
    if (!badge) return;
    badge->addLockPng(false);
    item->addChild(badge);
    const eng::Size size = item->getContentSize();
    // The position is in the item's coordinates: an item of 200 x 100 gets its badge at (100, 40),
    // a little below the middle.
    badge->setPosition(0.5f * size.width, 0.4f * size.height);
}

void RewardVideoManager::addIconLock(eng::Node* item, const std::string& iconName, int iconNum) {
    addBadge(item, iconName, iconNum);
}

void RewardVideoManager::addNodeLock(eng::Node* node) {
    if (node) addBadge(node, node->getName(), node->getTag());
}

void RewardVideoManager::startAd(eng::Node* item, const std::string& name, int index, bool iconKey) {
    if (!item) {
        eng::log("RewardVideoManager: tap on a null item ignored");
        return;
    }
    // Stays false for a key that is not in the table, which sends such an item down the
    // interstitial path.
    bool needsVideo = false;
    for (const REWARDVIDEO_TYPE& e : locks_)
        if (e.index == index && e.name == name) needsVideo = e.useVideo;
    // Keep the key before the calls below: `name` may be the item's own name.
    const Key key(name, index);
    if (needsVideo) {
        // Tested before OpenLock is touched, so a tap with no video ready leaves an item stored by
        // an earlier tap in place.
        if (!getRewardVideoSuccess()) return;
        setOpenLock(item);
        if (iconKey) openIconKey_ = key;
        // Called last, so that even a close reported from within this call would find the item and
        // its key already stored.
        SDKManager::getInstance()->showRewardVideo();
        return;
    }
    if (!DataManager::getInstance()->getInterstitialSuccess()) return;
    Navigation::get().setCanBeShowFull(true);
    setOpenLock(item);
    if (iconKey) openIconKey_ = key;
    SDKManager::getInstance()->showInterstial();
}

void RewardVideoManager::onClickIconLock(eng::Node* item, const std::string& iconName, int iconNum) {
    startAd(item, iconName, iconNum, true);
}

void RewardVideoManager::onClickNodeLock(eng::Node* node, bool) {
    // Tested here as well as in startAd, because the name and tag are read from the node before
    // startAd is entered.
    if (!node) {
        eng::log("RewardVideoManager: tap on a null node ignored");
        return;
    }
    startAd(node, node->getName(), node->getTag(), false);
}

void RewardVideoManager::onRewardVideoClose(bool complete) {
    UiLayer* ui = UiLayer::getInstance();
    if (ui && ui->getChildByName("video_loading")) ui->removeChildByName("video_loading", true);
    eng::Node* item = getOpenLock();
    if (!item || !complete) return;
    // The key is copied now and travels with the action, so another tap during the delay cannot
    // change which entry this ad opens.
    const Key key = openIconKey_ ? *openIconKey_ : Key(item->getName(), item->getTag());
    // The action retains nothing of the item: the step runs only while the item is in the
    // running scene, and the item stays alive that long.
    item->runAction(eng::Sequence::create(eng::Delay::create(kUnlockDelay),
                                          eng::Call::create([this, item, key] { unlock(item, key); })));
}

void RewardVideoManager::unlock(eng::Node* item, const Key& key) {
    // Only asks whether some item is still pending. If a completed close is reported twice, the
    // first step clears OpenLock and the second stops here, so the effect plays once.
    if (!getOpenLock()) return;
    if (item->getChildByName(kBadgeName)) item->removeChildByName(kBadgeName, true);
    setCurrentOpen(key.first, key.second);
    if (unlockEffect_) unlockEffect_(item);
    // Another item may have been tapped during the delay. If A's ad completes and B is tapped
    // before the step runs, A is unlocked and B stays OpenLock for its own ad.
    if (getOpenLock() == item) setOpenLock(nullptr);
}

// Runs through the whole table without stopping at a match, and a key with no entry changes
// nothing.
void RewardVideoManager::setCurrentOpen(const std::string& name, int index) {
    for (REWARDVIDEO_TYPE& e : locks_)
        if (e.index == index && e.name == name) e.isOpen = true;
}
