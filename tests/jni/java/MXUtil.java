package com.tarrowick.mx4;

public class MXUtil {
    public static native void nLogin(String[] keys, String[] values);
    public static native void nOnGetUserInfo(String nickname, String picture);
    public static native void nOnRated();

    public static void logout() {
        nLogin(new String[] {"platform", null, "openid", "openid", "surplus"}, new String[] {"qq", null, "1", "123"});
        nOnGetUserInfo("Wren", null);
        nOnRated();
    }
}
