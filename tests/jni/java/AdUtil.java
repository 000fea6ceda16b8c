package com.tarrowick.ad;

public class AdUtil {
    public static native boolean nShouldDisplayAd();

    public static int isFullScreenAdReady() { return nShouldDisplayAd() ? 1 : 0; }
}
