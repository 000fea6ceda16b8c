package com.tarrowick.pay.util;

public class PaymentUtil {
    public static native void nPaidOk(String productId, int source);
    public static native void nOnExitGame();
    public static native boolean nYdPayConfig();

    public static void pay(String productId) { nPaidOk(productId, nYdPayConfig() ? 5 : 1); }
    public static void onExitGame() { nOnExitGame(); }
}
