package com.fenbrook.td;

public class GameActivity {
    public static void start(String library) {
        System.load(library);
        com.vrel.util.AndroidUtil.initAndroidUtil(new android.app.Activity(), new android.opengl.GLSurfaceView());
    }
}
