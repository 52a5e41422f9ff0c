package org.horsecare.game;

/** The installed apps, reported to the game; a native of the game library. */
public final class APPListManager {
    static { System.loadLibrary(TestSide.GAME_LIBRARY); }

    private APPListManager() {}

    /** The installed apps' package names joined by ",". */
    public static native void setAppList(String packages);
}
