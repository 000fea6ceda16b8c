package com.vungle.publisher;

public class VungleUtil {
    public static native void nCompletedVideo();

    public static void playVideoAd() { nCompletedVideo(); }
}
