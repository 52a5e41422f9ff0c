package org.horsecare.game;

/** Reports of the rewarded video to the game; natives of the game library. */
public final class ADRewardVideoManager {
    static { System.loadLibrary(TestSide.GAME_LIBRARY); }

    private ADRewardVideoManager() {}

    /** Closed before its end. */
    public static native void onRewardVideoClose();
    /** Closed after it played to the end. */
    public static native void onRewardVideoCloseComplete();
    /** A rewarded video is ready. */
    public static native void onRewardVideoSuccess();
    public static native void noNetwork();
    public static native void isNetwork();
}
