// RewardVideoManager: the ad-locked items and the ad that is running for one of them.
//
// In this build it holds what the Java bridge reports: whether a rewarded video is ready
// (RewardVideoSuccess: true when the Java side reports one, false when one is started; a close
// does not reset it) and the item whose ad is running (OpenLock, a counted reference: setOpenLock
// retains the new node and releases the one it replaces, so the node stays valid after its
// screen is gone). The table of locked items, their badges and the taps that start the ads come
// with the ad-locked items.
//
// onRewardVideoClose(complete): removes UiLayer's child "video_loading" (with clean-up) when there
// is one; when OpenLock is set and complete is true, 0.2 s later (an action on that node, so only
// while it is in the running scene) its badge child "lock_rewardvideo" is removed and OpenLock is
// cleared. An early close (complete false) or no OpenLock changes nothing more.
//
// Life: created by the first getInstance(); never destroyed. A registered game reset
// (shell/core/game_reset.h) releases OpenLock and clears the ready flag.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

class RewardVideoManager {
public:
    static RewardVideoManager* getInstance();
    virtual ~RewardVideoManager() = default;

    virtual eng::Node* getOpenLock() const { return OpenLock_.get(); }
    virtual void setOpenLock(eng::Node* node) { OpenLock_ = eng::RefPtr<eng::Node>(node); }
    virtual bool getRewardVideoSuccess() const { return RewardVideoSuccess_; }
    virtual void setRewardVideoSuccess(bool value) { RewardVideoSuccess_ = value; }

    void onRewardVideoClose(bool complete);

protected:
    RewardVideoManager() = default;

private:
    eng::RefPtr<eng::Node> OpenLock_;
    bool RewardVideoSuccess_ = false;
};
