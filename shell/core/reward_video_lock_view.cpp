/*
 * Builds the badge picture and gives the view the name under which the unlock step later looks for
 * it and removes it.
 */
#include "shell/core/reward_video_lock_view.h"

#include "engine/render/sprite.h"
#include "shell/core/language_manager.h"
#include "shell/core/reward_video_manager.h"

void RewardVideoLockView::addLockPng(bool) {
    eng::Sprite* picture = eng::Sprite::create(kPicture);
    if (LanguageManager::getInstance()->getCurrentLanguage() == LANGUAGE_ZHONGWEN)
        picture->setTexture(kPictureLanguage1);
    picture->setPosition(0.f, 0.f);
    addChild(picture);
    setName(RewardVideoManager::kBadgeName);
}
