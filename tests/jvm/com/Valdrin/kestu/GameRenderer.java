package com.Valdrin.kestu;

/** The entries that an Android renderer calls. */
final class GameRenderer {
    static native void nativeConfigure(String assetFolder, String writableFolder, String serverUrl, String photonAppId,
                                       String photonAppVersion, String nameServer);
    static native void nativeInit(int width, int height);
    static native boolean nativeRender();
    static native void nativeOnPause();
    static native void nativeOnResume();
    static native void nativeOnDestroy();

    static native void nativeTouchBegan(float x, float y);
    static native void nativeTouchMoved(float x, float y);
    static native void nativeTouchEnded(float x, float y);
    static native void nativeTouchCancelled();
    static native void nativeBackKey();
    static native boolean nativeWantsText();
    static native void nativeInsertText(String text);
    static native void nativeDeleteBackward();
    static native void nativeReturnKey();
}
