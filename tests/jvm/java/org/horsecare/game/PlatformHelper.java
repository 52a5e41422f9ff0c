package org.horsecare.game;

/**
 * The app's Java door for the game: every static method the native side calls, each with the
 * name and signature the game looks up. This one is the test's: each call is recorded (TestSide)
 * and answered as the play-through's scripted side answers; a splash report (and a banner report,
 * when asked for) is posted back to the game's main thread after its delay.
 */
public final class PlatformHelper {
    private PlatformHelper() {}

    public static void showBanner() {
        TestSide.record("showBanner");
        if (TestSide.bannerLoadDelay >= 0) {
            TestSide.post(TestSide.bannerLoadDelay, new Runnable() {
                public void run() { ADBannerManager.onBannerSuccess(); }
            });
        }
    }

    public static void hideBanner() { TestSide.record("hideBanner"); }

    public static String getBannerHeight() {
        TestSide.record("getBannerHeight");
        return TestSide.bannerHeight;
    }

    public static void showInterstitial() { TestSide.record("showInterstitial"); }

    public static void showRewardVideo() { TestSide.record("showRewardVideo"); }

    public static void showSplash() {
        TestSide.record("showSplash");
        if (TestSide.splashCloseDelay >= 0) {
            TestSide.post(TestSide.splashCloseDelay, new Runnable() {
                public void run() { ADSplashActivity.onSplashClose(); }
            });
        }
    }

    public static void onAllInit() { TestSide.record("onAllInit"); }

    public static void showAuthority() { TestSide.record("showAuthority"); }

    public static void onExit() { TestSide.record("onExit"); }

    public static void onApp(String link) { TestSide.record("onApp", link); }

    public static void onCommon() { TestSide.record("onCommon"); }

    public static void showCommon() { TestSide.record("showCommon"); }

    public static String getLanguage() {
        TestSide.record("getLanguage");
        return TestSide.language;
    }

    public static void showExit() { TestSide.record("showExit"); }

    public static void onMore() { TestSide.record("onMore"); }

    public static String getSDPictures() {
        TestSide.record("getSDPictures");
        return TestSide.picturePath;
    }

    public static void savePrintScreen() { TestSide.record("savePrintScreen"); }

    public static void sendEmailPrintScreen() { TestSide.record("sendEmailPrintScreen"); }
}
