package com.Valdrin.kestu;

final class WebViewHelper {
    static Object getInstance() {
        return new WebViewHelper();
    }

    void updateURL(String address) {
        Quibblecrest.calls.add("updateURL " + address);
    }
}
