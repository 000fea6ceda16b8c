package com.vrel.util;

import android.app.Activity;
import android.content.Context;

public class AndroidUtil {
    public static native void initAndroidUtil(Activity activity, android.opengl.GLSurfaceView view);

    public static String getLocale(Activity activity) { return activity == null ? null : "ru"; }
    public static String getIMEI(Context context) { throw new SecurityException("not permitted"); }
    public static String getWIFI(Context context) { return null; }
    public static int isInstall(Context context, String name) { return name.equals("other.game") ? -1 : 0; }
}
