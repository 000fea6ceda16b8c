package com.tarrowick.crosspromotion;

public class CrossPromotionUtil {
    public static native boolean nShouldDisplayCrossPromotion();
    public static native void nOnExitGame();

    public static int displayDialog() {
        nOnExitGame();
        return nShouldDisplayCrossPromotion() ? 1 : 0;
    }
}
