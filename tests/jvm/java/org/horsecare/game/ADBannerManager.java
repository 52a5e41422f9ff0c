package org.horsecare.game;

/** Reports of the banner to the game; natives of the game library. */
public final class ADBannerManager {
    static { System.loadLibrary(TestSide.GAME_LIBRARY); }

    private ADBannerManager() {}

    /** A banner has loaded. */
    public static native void onBannerSuccess();
    /** The user closed the banner. */
    public static native void onBannerClose();
}
