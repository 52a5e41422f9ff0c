// Ad-locked items: the lock table, the badge by language, a tap that starts a rewarded video or
// an interstitial through the scripted Java side (or nothing when none is ready), the unlock
// 0.2 s after a completed close with its sparkle, an early close or a removed screen that keeps
// the lock, unlocks that hold for every item of the same key and end with the run, and the two
// offered notes.
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/render/sprite.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/language_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/reward_video_notes.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"

namespace {

// A board of ad-locked items, as the item lists and tool bars offer them:
//   view (MainLayer's current view)
//    ├─ "beijing_ui1" tag 1   at (200, 300)   a node keyed by name and tag; rewarded video
//    ├─ "qx_faxing3"  tag 3   at (450, 300)   a node; interstitial
//    └─ "cell"                at (700, 300)   a list item with icon name "icon_QXGAMEHuaZhuang_kouhong"
//                                             and number `cellNum` (4: interstitial, 5: video)
// Each item is 120 x 80. When it builds, every locked item gets its badge. A tap on a locked item
// starts its ad; a tap on an unlocked one counts as applied.
class LockBoardView : public BaseView {
public:
    static constexpr const char* kCellName = "icon_QXGAMEHuaZhuang_kouhong";
    static inline int cellNum = 4;

    void onRun() override {
        video = item("beijing_ui1", 1, 200);
        interstitial = item("qx_faxing3", 3, 450);
        cell = item("cell", -1, 700);
        RewardVideoManager* rvm = RewardVideoManager::getInstance();
        rvm->addNodeLock(video);
        rvm->addNodeLock(interstitial);
        rvm->addIconLock(cell, kCellName, cellNum);
    }
    bool onTouchBegan(eng::Touch* touch) override {
        RewardVideoManager* rvm = RewardVideoManager::getInstance();
        for (eng::Node* n : {video, interstitial}) {
            if (!getIsClickNode(n, touch->getLocation())) continue;
            if (rvm->getNodeIsLock(n))
                rvm->onClickNodeLock(n, true);
            else
                applied.push_back(n->getName());
            return true;
        }
        if (!getIsClickNode(cell, touch->getLocation())) return false;
        if (rvm->getIconIsLock(kCellName, cellNum))
            rvm->onClickIconLock(cell, kCellName, cellNum);
        else
            applied.push_back("cell");
        return true;
    }

    eng::Node* video = nullptr;
    eng::Node* interstitial = nullptr;
    eng::Node* cell = nullptr;
    std::vector<std::string> applied;

private:
    eng::Node* item(const char* name, int tag, float x) {
        eng::Node* n = eng::Node::create();
        n->setName(name);
        n->setTag(tag);
        n->setContentSize({120, 80});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(x, 300);
        addChild(n);
        return n;
    }
};

class RewardVideoTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        if (HasFatalFailure()) return;
        LockBoardView::cellNum = 4;
        bootAtLogo();
        rvm = RewardVideoManager::getInstance();
        java().clearCalls();
    }

    LockBoardView* showBoard() {
        board = BaseView::createView<LockBoardView>();
        MainLayer::getInstance()->addUINode(board);
        frames(1);
        return board;
    }
    static bool badged(eng::Node* n) { return n->getChildByName("lock_rewardvideo") != nullptr; }
    // The Java side answers each call of `method` by reporting `report` of `javaClass` after
    // `delay` seconds.
    void answerWith(const char* method, const char* javaClass, const char* report, double delay) {
        java().onCall(method, "()V",
                      [=](const eng::JavaCall&) { java().callNativeAfter(delay, javaClass, report); });
    }
    // Shows the board and taps its `item` with the ad it needs ready (a video or an interstitial);
    // the Java side answers that ad by reporting `report` `delay` seconds after it started.
    void tapWithAdReady(eng::Node* LockBoardView::*item, bool video, const char* report, double delay) {
        const char* method = video ? "showRewardVideo" : "showInterstitial";
        answerWith(method, video ? "ADRewardVideoManager" : "ADInterstialManager", report, delay);
        showBoard();
        adsReady(video, !video);
        tap(board->*item);
        ASSERT_EQ(java().callCount(method), 1u);
    }
    static void adsReady(bool video, bool interstitial) {
        if (video) eng::ScriptedJavaSide::get().callNative("ADRewardVideoManager", "onRewardVideoSuccess");
        DataManager::getInstance()->setInterstitialSuccess(interstitial);
    }
    static int sparklesAt(eng::Node* n) {
        int count = 0;
        const eng::Vec2 at = n->getParent()->toWorld(n->getPosition());
        for (eng::Node* c : EffectLayer::getInstance()->getChildren()) {
            auto* p = dynamic_cast<eng::ParticleSystem*>(c);
            if (p && p->getFile() == "particle/chuxian/xiaoxing.plist" && p->getPosition().distance(at) < 1.f)
                ++count;
        }
        return count;
    }

    RewardVideoManager* rvm = nullptr;
    LockBoardView* board = nullptr;
};

}  // namespace

// The table, read against the lists that use it: each makeup word has first-page items 3, 4
// (interstitial) and 5 (video) and second-page items 6, 7 (interstitial) and 8 (video); the
// second pages of the saddle colours and patterns unlock by interstitial only, while their first
// pages' item 4 needs a video; and so on.
TEST_F(RewardVideoTest, LockTableHoldsEveryListItemAndNodeWithItsAdKind) {
    struct Expect {
        std::string name;
        int index;
        bool video;
    };
    std::vector<Expect> want;
    auto run = [&](const std::string& name, int first, int last, bool lastVideo) {
        for (int i = first; i <= last; ++i) want.push_back({name, i, lastVideo && i == last});
    };
    for (const char* w : {"meimao", "jiemao", "yanying", "saihong", "kouhong", "tongkong"}) {
        run(std::string("icon_QXGAMEHuaZhuang_") + w, 3, 5, true);
        run(std::string("neigou_icon_QXGAMEHuaZhuang_") + w, 6, 8, true);
    }
    for (const char* w : {"yanse", "huawen"}) {
        run(std::string("icon_QXGAMEZhiZuoMaAn_") + w, 3, 4, true);
        run(std::string("neigou_icon_QXGAMEZhiZuoMaAn_") + w, 5, 6, false);
    }
    run("icon_QXGAMEZhiZuoMaAn_baoshi", 3, 6, true);
    run("neigou_icon_QXGAMEZhiZuoMaAn_baoshi", 7, 10, true);
    run("icon_QXGAMEZhiZuoMaAn_zhuangshi", 3, 5, true);
    run("neigou_icon_QXGAMEZhiZuoMaAn_zhuangshi", 6, 8, true);
    for (const char* k : {"TouFa", "WeiBa"}) {
        run(std::string("icon_ZhuangBan_") + k + "_QXGAME", 2, 3, true);
        run(std::string("neigou_icon_ZhuangBan_") + k + "_QXGAME", 3, 4, false);
    }
    for (const char* k : {"LianYi", "TouShi", "ShouNa", "WeiZhuang", "XiangLian"}) {
        run(std::string("icon_ZhuangBan_") + k + "_QXGAME", 3, 6, true);
        run(std::string("neigou_icon_ZhuangBan_") + k + "_QXGAME", 7, 10, true);
    }
    run("beijing_ui1", 1, 1, true);
    run("lizi_ui2", 6, 6, true);
    run("qx_faxing3", 3, 3, false);
    run("qx_faxing4", 4, 4, true);

    const std::vector<REWARDVIDEO_TYPE>& table = rvm->getLockList();
    ASSERT_EQ(table.size(), 110u);
    ASSERT_EQ(want.size(), 110u);
    for (const Expect& e : want) {
        int matches = 0;
        for (const REWARDVIDEO_TYPE& t : table) {
            if (t.name != e.name || t.index != e.index) continue;
            ++matches;
            EXPECT_EQ(t.useVideo, e.video) << e.name << " " << e.index;
            EXPECT_FALSE(t.isOpen);
        }
        EXPECT_EQ(matches, 1) << e.name << " " << e.index;
        EXPECT_TRUE(rvm->getIconIsLock(e.name, e.index)) << e.name << " " << e.index;
    }
    // The order of building: the second pages first, the nodes last.
    EXPECT_EQ(table.front().name, "neigou_icon_QXGAMEHuaZhuang_meimao");
    EXPECT_EQ(table.front().index, 6);
    EXPECT_EQ(table.back().name, "qx_faxing4");

    // Outside the table, or a near miss of a key, nothing is locked.
    EXPECT_FALSE(rvm->getIconIsLock("icon_QXGAMEHuaZhuang_kouhong", 2));
    EXPECT_FALSE(rvm->getIconIsLock("icon_QXGAMEHuaZhuang_kouhong", 6));
    EXPECT_FALSE(rvm->getIconIsLock("icon_qxgamehuazhuang_kouhong", 4));
    EXPECT_FALSE(rvm->getIconIsLock("", 0));
    EXPECT_FALSE(rvm->getNodeIsLock(nullptr));
}

TEST_F(RewardVideoTest, LockedItemsCarryTheBadgeOfTheLanguage) {
    struct Case {
        LANGUAGE_TYPE language;
        const char* picture;
    } cases[] = {{LANGUAGE_ZHONGWEN, "lock_adZ.png"},
                 {LANGUAGE_YINGYU, "lock_ad.png"},
                 {LANGUAGE_DEYU, "lock_ad.png"}};
    for (const Case& c : cases) {
        LanguageManager::getInstance()->setCurrentLanguage(c.language);
        showBoard();
        for (eng::Node* n : {board->video, board->interstitial, board->cell}) {
            SCOPED_TRACE(n->getName() + " in language " + std::to_string(c.language));
            eng::Node* badge = n->getChildByName("lock_rewardvideo");
            ASSERT_NE(badge, nullptr);
            EXPECT_NEAR(badge->getPositionX(), 60.f, 1e-4f);  // 0.5 x 120
            EXPECT_NEAR(badge->getPositionY(), 32.f, 1e-4f);  // 0.4 x 80
            ASSERT_EQ(badge->getChildrenCount(), 1u);
            auto* picture = dynamic_cast<eng::Sprite*>(badge->getChildren()[0]);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->fileName(), c.picture);
            EXPECT_EQ(picture->getPosition(), eng::Vec2(0, 0));
        }
    }
    // An item that is not locked gets none: the list item numbered 2 of the same name.
    LockBoardView::cellNum = 2;
    showBoard();
    EXPECT_FALSE(badged(board->cell));
    EXPECT_FALSE(host().logged("missing picture"));
}

// Which ad a tap starts, by the item's entry and what the Java side has reported ready.
TEST_F(RewardVideoTest, TapStartsTheAdItsEntryNeedsWhenOneIsReady) {
    struct Case {
        const char* label;
        int target;  // 0 the video node, 1 the interstitial node, 2 the list item
        int cellNum;
        bool videoReady;
        bool interstitialReady;
        const char* expectCall;  // "" none
    } cases[] = {
        {"video entry, video ready", 0, 4, true, true, "showRewardVideo"},
        {"video entry, only an interstitial ready", 0, 4, false, true, ""},
        {"video list item, only an interstitial ready", 2, 5, false, true, ""},
        {"video list item, video ready", 2, 5, true, false, "showRewardVideo"},
        {"interstitial entry, interstitial ready", 1, 4, false, true, "showInterstitial"},
        {"interstitial entry, only a video ready", 1, 4, true, false, ""},
        {"interstitial list item, interstitial ready", 2, 4, false, true, "showInterstitial"},
        {"interstitial list item, nothing ready", 2, 4, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        rvm->setOpenLock(nullptr);
        rvm->setRewardVideoSuccess(false);
        LockBoardView::cellNum = c.cellNum;
        showBoard();
        eng::Node* target = c.target == 0 ? board->video : c.target == 1 ? board->interstitial : board->cell;
        adsReady(c.videoReady, c.interstitialReady);
        java().clearCalls();
        tap(target);
        const std::string expected = c.expectCall;
        EXPECT_EQ(java().callCount("showRewardVideo"), expected == "showRewardVideo" ? 1u : 0u);
        EXPECT_EQ(java().callCount("showInterstitial"), expected == "showInterstitial" ? 1u : 0u);
        EXPECT_EQ(rvm->getOpenLock(), expected.empty() ? nullptr : target);
        EXPECT_TRUE(board->applied.empty());
        EXPECT_TRUE(badged(target));
        if (expected == "showRewardVideo") {
            EXPECT_FALSE(rvm->getRewardVideoSuccess());
            EXPECT_EQ(audio().musicVolume(), 0.f);
        }
        if (expected == "showInterstitial") {
            EXPECT_FALSE(DataManager::getInstance()->getInterstitialSuccess());
        }
        SoundManager::getInstance()->playBgSoundAD();
    }
}

TEST_F(RewardVideoTest, LockedItemBypassesTheSpacingOfInterstitials) {
    showBoard();
    adsReady(false, true);
    SDKManager::getInstance()->showInterstial();  // a scene's interstitial: the next 10 s are held back
    ASSERT_EQ(java().callCount("showInterstitial"), 1u);
    host().advance(1.f);
    adsReady(false, true);
    SDKManager::getInstance()->showInterstial();
    EXPECT_EQ(java().callCount("showInterstitial"), 1u) << "the spacing holds a scene's request back";

    tap(board->interstitial);
    EXPECT_EQ(java().callCount("showInterstitial"), 2u);
    EXPECT_EQ(rvm->getOpenLock(), board->interstitial);
    // The granted permission was used by that ad: the spacing starts again.
    adsReady(false, true);
    SDKManager::getInstance()->showInterstial();
    EXPECT_EQ(java().callCount("showInterstitial"), 2u);
}

// The whole path of a video item: tap, the Java side plays the video and reports it watched to
// the end 3 s later; 0.2 s after that report the badge goes with a sparkle and the item applies.
TEST_F(RewardVideoTest, WatchedVideoUnlocksTheItemAFifthOfASecondAfterTheClose) {
    SoundManager::getInstance()->playBgSound("sound/bg.mp3");
    ASSERT_NO_FATAL_FAILURE(tapWithAdReady(&LockBoardView::video, true, "onRewardVideoCloseComplete", 3.0));
    EXPECT_EQ(audio().musicVolume(), 0.f);

    ASSERT_TRUE(waitFor([] { return eng::ScriptedJavaSide::get().pendingNativeCalls() == 0; }, 4.f));
    const double closedAt = now();
    EXPECT_EQ(audio().musicVolume(), 1.f);
    frames(11);
    EXPECT_TRUE(badged(board->video)) << "still locked 11 frames after the close";
    EXPECT_TRUE(rvm->getNodeIsLock(board->video));
    frames(1);
    EXPECT_FALSE(badged(board->video)) << "unlocked 0.2 s after the close";
    EXPECT_FALSE(rvm->getNodeIsLock(board->video));
    EXPECT_EQ(rvm->getOpenLock(), nullptr);
    EXPECT_EQ(sparklesAt(board->video), 1);
    EXPECT_EQ(playedSince("chuxian.mp3", closedAt), 1);
    EXPECT_TRUE(badged(board->interstitial)) << "other items stay locked";

    java().clearCalls();
    tap(board->video);
    EXPECT_EQ(board->applied, std::vector<std::string>{"beijing_ui1"});
    EXPECT_EQ(java().callCount("showRewardVideo"), 0u);
}

// An unlocked list item unlocks its key: the same list built again gives no badge.
TEST_F(RewardVideoTest, ClosedInterstitialUnlocksEveryItemOfTheSameKey) {
    ASSERT_NO_FATAL_FAILURE(tapWithAdReady(&LockBoardView::cell, false, "onInterstitialCloseComplete", 1.0));
    host().advance(1.5f);
    EXPECT_FALSE(badged(board->cell));
    EXPECT_FALSE(rvm->getIconIsLock(LockBoardView::kCellName, 4));
    EXPECT_TRUE(rvm->getIconIsLock(LockBoardView::kCellName, 5)) << "another number of the name stays locked";

    showBoard();
    EXPECT_FALSE(badged(board->cell));
    EXPECT_TRUE(badged(board->video));
    tap(board->cell);
    EXPECT_EQ(board->applied, std::vector<std::string>{"cell"});
}

TEST_F(RewardVideoTest, VideoClosedEarlyKeepsTheBadge) {
    ASSERT_NO_FATAL_FAILURE(tapWithAdReady(&LockBoardView::video, true, "onRewardVideoClose", 2.0));
    host().advance(3.f);
    EXPECT_TRUE(badged(board->video));
    EXPECT_TRUE(rvm->getNodeIsLock(board->video));
    EXPECT_EQ(sparklesAt(board->video), 0);
    // The item is still the one whose ad ran; the player may tap again once a video is ready.
    EXPECT_EQ(rvm->getOpenLock(), board->video);
    java().clearCalls();
    tap(board->video);
    EXPECT_EQ(java().callCount("showRewardVideo"), 0u) << "no video ready after the first";
    adsReady(true, false);
    tap(board->video);
    EXPECT_EQ(java().callCount("showRewardVideo"), 1u);

    // Kept as built: a completed ad that arrives later, while the screen runs, unlocks the item
    // whose video was abandoned (here the close of a scene's interstitial).
    java().callNative("ADInterstialManager", "onInterstitialCloseComplete");
    host().advance(0.3f);
    EXPECT_FALSE(badged(board->video));
}

TEST_F(RewardVideoTest, CompletedAdForAScreenThatIsGoneUnlocksNothing) {
    ASSERT_NO_FATAL_FAILURE(tapWithAdReady(&LockBoardView::video, true, "onRewardVideoCloseComplete", 2.0));
    MainLayer::getInstance()->removeAllChildren();  // the screen goes while the video plays
    host().advance(3.f);
    EXPECT_TRUE(rvm->getNodeIsLock(rvm->getOpenLock()));
    showBoard();
    EXPECT_TRUE(badged(board->video));
    EXPECT_EQ(sparklesAt(board->video), 0);

    // A completed close with no item waiting (an interstitial a scene asked for) unlocks nothing.
    rvm->setOpenLock(nullptr);
    java().callNative("ADInterstialManager", "onInterstitialCloseComplete");
    host().advance(0.5f);
    EXPECT_TRUE(badged(board->video));
}

TEST_F(RewardVideoTest, UnlocksLastForTheRunOnly) {
    rvm->setCurrentOpen("beijing_ui1", 1);
    showBoard();
    EXPECT_FALSE(badged(board->video));
    EXPECT_TRUE(badged(board->interstitial));
    ASSERT_TRUE(host().restart());
    frames(1);
    EXPECT_TRUE(RewardVideoManager::getInstance()->getIconIsLock("beijing_ui1", 1));
    showBoard();
    EXPECT_TRUE(badged(board->video));
}

TEST_F(RewardVideoTest, OfferedNotesSwallowTouchesAndTheFailNoteClosesOnOk) {
    auto* probe = BaseView::createView<ProbeView>();
    MainLayer::getInstance()->addUINode(probe);
    auto* loading = BaseView::createView<RewardVideoLoadingView>();
    UiLayer::getInstance()->addChild(loading);
    eng::Node* spinner = loading->getChildren().back();
    frames(60);
    EXPECT_NEAR(spinner->getRotation(), 180.f, 1e-3f);
    frames(30);
    EXPECT_NEAR(spinner->getRotation(), 270.f, 1e-3f);
    host().tap({100, 100});
    EXPECT_EQ(probe->began, 0);
    loading->removeFromParent();

    auto* fail = BaseView::createView<RewardVideoFailView>();
    eng::RefPtr<RewardVideoFailView> keep(fail);
    UiLayer::getInstance()->addChild(fail);
    frames(1);
    host().tap({100, 100});
    EXPECT_EQ(probe->began, 0);
    EXPECT_NE(fail->getParent(), nullptr);
    eng::Node* ok = fail->getUINode()->getChildByName("ok");
    ASSERT_NE(ok, nullptr);
    host().tap(eng::Host::centreOf(ok));
    EXPECT_EQ(fail->getParent(), nullptr);
    host().tap({100, 100});
    EXPECT_EQ(probe->began, 1);
    EXPECT_FALSE(host().logged("missing"));
}
