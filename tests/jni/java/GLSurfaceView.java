package android.opengl;

public class GLSurfaceView {}
