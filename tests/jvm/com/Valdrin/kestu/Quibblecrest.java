package com.Valdrin.kestu;

import java.util.ArrayList;
import java.util.List;

/** A small activity that notes what the library asks of it. It lacks getPushID on purpose. */
final class Quibblecrest {
    static final List<String> calls = new ArrayList<>();
    static boolean friendFightNotice;
    static boolean throwing;

    static void msgFunc(int code, String text) {
        calls.add(code + " " + text);
        if (throwing) throw new IllegalStateException("the activity is having a bad day");
    }

    static String getLanguageCode() {
        return "ko";
    }

    static boolean isFriendFightNotice() {
        return friendFightNotice;
    }

    static void clearFriendFightNotice() {
        calls.add("clearFriendFightNotice");
    }

    static void submitScore(String board, long score) {
        calls.add("submitScore " + board + " " + score);
    }

    static int measure(String text, boolean twice) {
        return text.length() * (twice ? 2 : 1);
    }

    static float volume() {
        return 0.25f;
    }

    native void receivePushFriendFight(String name, String unused, String fightApplySeq);
    native void facebookFriendInfo(List<String> friends);
    native void selfUpdateProgress(long downloaded, long total);
    native void checkFacebook(boolean loggedIn);
    native void NativeQuitGame();
}
