// RewardVideoLockView: the lock badge on an ad-locked item (RewardVideoManager puts it on).
//
// addLockPng(flag): adds at (0, 0) a sprite of "lock_ad.png", or of "lock_adZ.png" when the
// current language is 1, and names the view "lock_rewardvideo". `flag` changes nothing (every
// caller passes false). The badge claims no touch: a tap reaches the item's own view.
#pragma once

#include "shell/core/base_view.h"

class RewardVideoLockView : public BaseView {
public:
    static constexpr const char* kPicture = "lock_ad.png";
    static constexpr const char* kPictureLanguage1 = "lock_adZ.png";

    void addLockPng(bool flag);
};
