/*
 * Receives the calls from the Java side about ads, the app list and the splash screen, and passes
 * them to the managers that own the state. Each function is reachable in two ways: by its exported
 * JNI name and through the registry filled by registerJavaNatives. Nearly all the handlers just
 * forward; setAppList converts its string first, and onSplashClose schedules a scene change.
 * Nothing is kept in this code itself.
 */
#include "shell/app/sdk_natives.h"

#include "engine/action/actions.h"
#include "engine/platform/java_natives.h"
#include "engine/platform/jni_strings.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "services/app_manager.h"
#include "shell/app/screen_manager.h"
#include "shell/core/data_manager.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"

// The class and method strings repeat parts of the exported function names. Renaming or adding a
// native means changing both, since the compiler does not compare them.
void registerJavaNatives() {
    eng::JavaNatives& natives = eng::JavaNatives::get();
    natives.add("ADRewardVideoManager", "onRewardVideoClose",
                &Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoClose);
    natives.add("ADRewardVideoManager", "onRewardVideoCloseComplete",
                &Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoCloseComplete);
    natives.add("ADRewardVideoManager", "onRewardVideoSuccess",
                &Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoSuccess);
    natives.add("ADRewardVideoManager", "noNetwork", &Java_org_horsecare_game_ADRewardVideoManager_noNetwork);
    natives.add("ADRewardVideoManager", "isNetwork", &Java_org_horsecare_game_ADRewardVideoManager_isNetwork);
    natives.add("ADInterstialManager", "onInterstitialCloseComplete",
                &Java_org_horsecare_game_ADInterstialManager_onInterstitialCloseComplete);
    natives.add("ADInterstialManager", "onInterstitialSuccess",
                &Java_org_horsecare_game_ADInterstialManager_onInterstitialSuccess);
    natives.add("ADBannerManager", "onBannerSuccess", &Java_org_horsecare_game_ADBannerManager_onBannerSuccess);
    natives.add("ADBannerManager", "onBannerClose", &Java_org_horsecare_game_ADBannerManager_onBannerClose);
    natives.add("APPListManager", "setAppList", &Java_org_horsecare_game_APPListManager_setAppList);
    natives.add("ADSplashActivity", "onSplashClose", &Java_org_horsecare_game_ADSplashActivity_onSplashClose);
}

extern "C" {

// The exported name encodes package, class and method, and the Java runtime finds the function by
// it; extern "C" keeps the compiler from altering it. The two close handlers differ just in the
// flag, where false means the video was not watched to the end.
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoClose(JNIEnv*, jobject) {
    SoundManager::getInstance()->playBgSoundAD();
    RewardVideoManager::getInstance()->onRewardVideoClose(false);
}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoCloseComplete(JNIEnv*, jobject) {
    SoundManager::getInstance()->playBgSoundAD();
    RewardVideoManager::getInstance()->onRewardVideoClose(true);
}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv*, jobject) {
    RewardVideoManager::getInstance()->setRewardVideoSuccess(true);
}

// Empty on purpose of linkage: a Java native method without a matching symbol throws
// UnsatisfiedLinkError when it is called, so the export has to stay even though nothing is done.
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_noNetwork(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_isNetwork(JNIEnv*, jobject) {}

// Goes through RewardVideoManager with true, so a closed interstitial counts the same as a fully
// watched rewarded video.
JNIEXPORT void JNICALL Java_org_horsecare_game_ADInterstialManager_onInterstitialCloseComplete(JNIEnv*, jobject) {
    SoundManager::getInstance()->playBgSoundAD();
    RewardVideoManager::getInstance()->onRewardVideoClose(true);
}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADInterstialManager_onInterstitialSuccess(JNIEnv*, jobject) {
    DataManager::getInstance()->setInterstitialSuccess(true);
}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADBannerManager_onBannerSuccess(JNIEnv*, jobject) {
    SDKManager::getInstance()->onBannerSuccess();
}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADBannerManager_onBannerClose(JNIEnv*, jobject) {
    SDKManager::getInstance()->onBannerClose();
}

JNIEXPORT void JNICALL Java_org_horsecare_game_APPListManager_setAppList(JNIEnv* env, jobject, jstring list) {
    DataManager* data = DataManager::getInstance();
    // The list is stored before the three requests start, so whatever they read from DataManager
    // is already the new list. Example: "a.b,c.d" is split at the comma into "a.b" and "c.d".
    data->setAppList(data->getStringVector(eng::jstringToUtf8(env, list), ","));
    AppManager* apps = AppManager::getInstance();
    apps->addXinAppHttp();
    apps->addHuoBaoAppHttp();
    apps->addTuiChuAppHttp();
}

JNIEXPORT void JNICALL Java_org_horsecare_game_ADSplashActivity_onSplashClose(JNIEnv*, jobject) {
    // A splash ad can also be shown by a scene whose registry entry asks for one; closing it there
    // must not throw the player back to the title.
    if (ScreenManager::getInstance()->currentScene != SCENE_LOGO) return;
    eng::Scene* scene = eng::Engine::instance().runningScene();
    if (!scene) return;
    // The delay runs on the running scene, which stays while the layers are emptied, and it moves
    // the switch out of the Java call into the engine's own action step. As the current scene is
    // the logo, changeScene does not ask about a new trophy.
    scene->runAction(eng::Sequence::create(eng::Delay::create(0.3f), eng::Call::create([] {
        ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
    })));
}

}  // extern "C"
