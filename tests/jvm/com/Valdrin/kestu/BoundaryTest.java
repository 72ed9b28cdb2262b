package com.Valdrin.kestu;

import java.util.Arrays;
import java.util.List;

/** Plays the Android side against the real library. Arguments: the library, the probe, the assets, a save folder. */
public final class BoundaryTest {
    private static final Quibblecrest activity = new Quibblecrest();

    public static void main(String[] arguments) {
        // The probe first: loaded after the library, it would get its own copies of the engine's inline variables.
        System.load(arguments[1]);
        System.load(arguments[0]);
        Probe.openSurface();

        launchesOnce(arguments[2], arguments[3]);
        Probe.echoCallbacks();
        callbacksCarryEveryType();
        callsCarryEveryType();
        anExceptionStaysInJava();
        bootsAndDrawsOnTheCallersSurface();
        aNoticeFromTheBackgroundIsCleared();
        quits();

        GameRenderer.nativeOnDestroy();
        Probe.closeSurface();
    }

    private static void launchesOnce(String assets, String saves) {
        activity.checkFacebook(true);
        expectCalls();
        GameRenderer.nativeConfigure(assets, saves, "http://127.0.0.1:1", "app", "1.0", "127.0.0.1:1");
        GameRenderer.nativeInit(400, 640);
        GameRenderer.nativeInit(800, 600);
        expectCalls("clearFriendFightNotice");
    }

    private static void callbacksCarryEveryType() {
        activity.receivePushFriendFight("좀비🧟", null, "57");
        activity.facebookFriendInfo(Arrays.asList("Kim", "Lée"));
        activity.selfUpdateProgress(3, 5_000_000_000L);
        activity.checkFacebook(true);
        expectCalls("9004 좀비🧟::57 in 14 bytes", "9004 Kim+Lée", "9004 3/5000000000", "9004 in");
    }

    private static void callsCarryEveryType() {
        Probe.callOut();
        expectCalls("submitScore board 5000000000", "updateURL page", "9004 8 0.25 no method false");
    }

    private static void anExceptionStaysInJava() {
        Quibblecrest.throwing = true;
        activity.checkFacebook(false);
        Quibblecrest.throwing = false;
        expectCalls("9004 out");
    }

    private static void bootsAndDrawsOnTheCallersSurface() {
        Probe.coverScreen();
        while (!Quibblecrest.calls.contains("8000 LOGIN")) check(GameRenderer.nativeRender(), "the game ended");
        check(Probe.isGreen(), "the frame was not drawn");

        // The screen is 360 pixels wide, between bars of 20.
        Quibblecrest.calls.clear();
        GameRenderer.nativeTouchBegan(70, 40);
        GameRenderer.nativeTouchEnded(70, 40);
        expectCalls("9004 100,1200");
    }

    private static void aNoticeFromTheBackgroundIsCleared() {
        GameRenderer.nativeOnPause();
        Quibblecrest.friendFightNotice = true;
        GameRenderer.nativeOnResume();
        expectCalls("clearFriendFightNotice");
    }

    private static void quits() {
        activity.NativeQuitGame();
        check(Quibblecrest.calls.get(0).startsWith("7037 {\"type\":\"exitServer\""), "no exit report");
        check(!GameRenderer.nativeRender(), "the game went on");
    }

    private static void expectCalls(String... expected) {
        check(Quibblecrest.calls.equals(List.of(expected)), Quibblecrest.calls + " instead of " + List.of(expected));
        Quibblecrest.calls.clear();
    }

    private static void check(boolean condition, String failure) {
        if (!condition) throw new AssertionError(failure);
    }
}
