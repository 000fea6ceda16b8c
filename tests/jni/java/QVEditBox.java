package com.tarrowick.uicontrol;

public class QVEditBox {
    public static native void onEditBoxClose(String text);

    public static void showEditBox(android.opengl.GLSurfaceView view, android.app.Activity activity, String title,
                                   String text, int length) {
        if (view != null && activity != null) onEditBoxClose(title + text + length);
    }
}
