package com.Valdrin.kestu;

/** Probe.cpp. What it sees comes back through command 9004. */
final class Probe {
    static native void openSurface();
    static native void closeSurface();
    static native void echoCallbacks();
    static native void callOut();
    static native void coverScreen();
    static native boolean isGreen();
}
