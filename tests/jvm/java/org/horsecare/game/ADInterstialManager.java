package org.horsecare.game;

/** Reports of the interstitial ad to the game; natives of the game library. */
public final class ADInterstialManager {
    static { System.loadLibrary(TestSide.GAME_LIBRARY); }

    private ADInterstialManager() {}

    public static native void onInterstitialCloseComplete();
    /** An interstitial is ready. */
    public static native void onInterstitialSuccess();
}
