// RewardVideoManager: the ad-locked list items and tools, their lock badges, the ads that unlock
// them and the ad that is running for one of them.
//
// The lock table (initLock, built by the first getInstance()): 110 entries of REWARDVIDEO_TYPE
// in 38 runs, all locked (isOpen false) at start; nothing of it is saved, so every start of the
// app locks everything again. Runs 1 to 34 are list items keyed by icon name and icon number,
// runs 35 to 38 nodes keyed by node name and tag (kLockRuns below lists them). useVideo true:
// a rewarded video unlocks the entry; false: an interstitial does.
//
// Two forms of every item operation:
//   - list items (the item list): the item's node plus its icon name and icon number, which key
//     the lookup; the badge goes on the item node;
//   - nodes (the tool bars, the show stage's strip, the hair-style choice): keyed by the node's
//     name and tag.
//
// Lock query (getIconIsLock, getNodeIsLock): the first entry whose name equals the key's name
// exactly and whose index equals its number decides: locked while its isOpen is false. An item
// that matches no entry is not locked. A null node is not locked.
//
// Badge (addIconLock, addNodeLock): nothing for an unlocked item. Otherwise a RewardVideoLockView
// named "lock_rewardvideo" (picture "lock_adZ.png" in language 1, "lock_ad.png" in every other)
// is added to the item node at (0.5 x, 0.4 x) the item's content width and height, in the item's
// own coordinates.
//
// Tap (onClickIconLock, onClickNodeLock; callers ask the lock query first and call these only
// for a locked item; the tap itself does not look at isOpen):
//   - the item's entry needs a video: when a rewarded video is ready (RewardVideoSuccess), the
//     item becomes OpenLock and SDKManager::showRewardVideo runs (music silent, ready flag
//     cleared, Java "showRewardVideo"); with no video ready nothing happens (no interstitial is
//     offered in its place);
//   - otherwise (interstitial entry, or no entry at all): when an interstitial is ready
//     (DataManager::getInterstitialSuccess), the top buttons' interstitial permission is granted
//     (Navigation::setCanBeShowFull(true)), so the 10 s spacing is bypassed, then the item
//     becomes OpenLock and SDKManager::showInterstial runs; with none ready nothing happens.
//
// Close (onRewardVideoClose(complete), from the Java side's reports): UiLayer's child
// "video_loading", if any, is removed with clean-up. With OpenLock set and complete true, the
// unlock step runs 0.2 s later as an action on the OpenLock node itself, so it never runs once
// that node's screen is gone (the node never enters the running scene again). An early close
// (complete false) or no OpenLock changes nothing more: the item stays locked and OpenLock keeps
// its value (so a later completed ad unlocks it).
//
// Unlock step, on the item N whose ad completed: nothing when OpenLock is null by then.
// Otherwise N's child "lock_rewardvideo" is removed with clean-up; every entry with N's key (the
// icon name and number it was tapped with, or N's name and tag) becomes open; the unlock effect
// (setUnlockEffect: the appear sparkle with its sound, installed by the application) plays on N;
// OpenLock is cleared when it is still N. From then on that key is unlocked for the whole run:
// a list built again gives its items no badge, a tool bar lets the tool be dragged.
//
// OpenLock is a counted reference: setOpenLock retains the new node and releases the one it
// replaces, so a stored node stays valid after its screen has been removed.
//
// Life: created by the first getInstance(); never destroyed. A registered game reset
// (shell/core/game_reset.h) builds the table afresh (all locked), releases OpenLock, clears the
// ready flag and drops the unlock effect.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

struct REWARDVIDEO_TYPE {
    std::string name;  // a list item's icon name or a node's name
    int index = 0;     // a list item's icon number or a node's tag
    bool isOpen = false;
    bool useVideo = false;
};

class RewardVideoManager {
public:
    // The name of the badge child on a locked item.
    static constexpr const char* kBadgeName = "lock_rewardvideo";
    // Seconds from a completed close to the unlock step.
    static constexpr float kUnlockDelay = 0.2f;

    static RewardVideoManager* getInstance();
    virtual ~RewardVideoManager() = default;

    virtual eng::Node* getOpenLock() const { return OpenLock_.get(); }
    // Also forgets the icon key of the item stored before: a node set here is keyed by its name
    // and tag.
    virtual void setOpenLock(eng::Node* node);
    virtual bool getRewardVideoSuccess() const { return RewardVideoSuccess_; }
    virtual void setRewardVideoSuccess(bool value) { RewardVideoSuccess_ = value; }

    // Replaces the table with the 110 locked entries, in the order of building.
    void initLock();
    const std::vector<REWARDVIDEO_TYPE>& getLockList() const { return locks_; }

    // ---- list items (the item node, its icon name and icon number)
    bool getIconIsLock(const std::string& iconName, int iconNum) const;
    void addIconLock(eng::Node* item, const std::string& iconName, int iconNum);
    void onClickIconLock(eng::Node* item, const std::string& iconName, int iconNum);

    // ---- nodes (keyed by name and tag)
    bool getNodeIsLock(eng::Node* node) const;
    void addNodeLock(eng::Node* node);
    // `flag` changes nothing (every caller passes true).
    void onClickNodeLock(eng::Node* node, bool flag);

    void onRewardVideoClose(bool complete);
    // Opens every entry with that name and index, without badge or effect.
    void setCurrentOpen(const std::string& name, int index);

    // What plays on an item when it unlocks (the application installs the appear sparkle).
    void setUnlockEffect(std::function<void(eng::Node*)> effect) { unlockEffect_ = std::move(effect); }

protected:
    RewardVideoManager();

private:
    using Key = std::pair<std::string, int>;

    bool isLocked(const std::string& name, int index) const;
    void addBadge(eng::Node* item, const std::string& name, int index);
    // Starts the ad that unlocks the item keyed (name, index), when one is ready.
    void startAd(eng::Node* item, const std::string& name, int index, bool iconKey);
    void unlock(eng::Node* item, const Key& key);

    std::vector<REWARDVIDEO_TYPE> locks_;
    eng::RefPtr<eng::Node> OpenLock_;
    // The icon key OpenLock was tapped with; none for a node keyed by its name and tag.
    std::optional<Key> openIconKey_;
    bool RewardVideoSuccess_ = false;
    std::function<void(eng::Node*)> unlockEffect_;
};
