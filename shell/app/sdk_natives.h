// The native functions the app's Java side calls, exported under their JNI names (package
// kJavaPackage, shell/core/sdk_manager.h). Each takes the JNI environment and the calling object or
// class; only setAppList has a further parameter. None answers anything. The Java side must call
// them on the engine's main thread.
//
//   ADRewardVideoManager.onRewardVideoClose          closed early: music back, no unlock
//   ADRewardVideoManager.onRewardVideoCloseComplete  watched to the end: music back, unlock
//   ADRewardVideoManager.onRewardVideoSuccess        a rewarded video is ready
//   ADRewardVideoManager.noNetwork / isNetwork       nothing
//   ADInterstialManager.onInterstitialCloseComplete  music back, unlock
//   ADInterstialManager.onInterstitialSuccess        DataManager InterstitialSuccess := true
//   ADBannerManager.onBannerSuccess / onBannerClose  SDKManager's banner operations
//   APPListManager.setAppList(String)                the installed apps, joined by ","; stored
//                                                    split (DataManager::getStringVector), then
//                                                    the three promotion list requests start
//   ADSplashActivity.onSplashClose                   on the logo only: 0.3 s later the title,
//                                                    behind the loading overlay
//
// registerJavaNatives() enters every one into the engine's JavaNatives registry under its Java
// class and method name, which is how the headless host's scripted Java side reaches them. The
// registry belongs to one engine run, so the application calls it at every launch.
#pragma once

#include "engine/platform/jni_types.h"

void registerJavaNatives();

extern "C" {
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoClose(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoCloseComplete(JNIEnv* env,
                                                                                               jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_noNetwork(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADRewardVideoManager_isNetwork(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADInterstialManager_onInterstitialCloseComplete(JNIEnv* env,
                                                                                               jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADInterstialManager_onInterstitialSuccess(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADBannerManager_onBannerSuccess(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADBannerManager_onBannerClose(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_org_horsecare_game_APPListManager_setAppList(JNIEnv* env, jobject thiz, jstring list);
JNIEXPORT void JNICALL Java_org_horsecare_game_ADSplashActivity_onSplashClose(JNIEnv* env, jobject thiz);
}
