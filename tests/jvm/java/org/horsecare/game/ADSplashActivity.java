package org.horsecare.game;

/** The splash ad's end, reported to the game; a native of the game library. */
public final class ADSplashActivity {
    static { System.loadLibrary(TestSide.GAME_LIBRARY); }

    private ADSplashActivity() {}

    public static native void onSplashClose();
}
