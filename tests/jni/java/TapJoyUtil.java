package com.orvanteq.tapjoy;

public class TapJoyUtil {
    public static native void nAddCoins(int coins);

    public static void openOfferWall() { nAddCoins(40); }
}
