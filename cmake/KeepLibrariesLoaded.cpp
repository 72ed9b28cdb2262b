// Linked into sanitized programs only. The GL driver keeps memory in its globals; once it is unloaded, LeakSanitizer
// can no longer see them and reports that memory as lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The runtime guesses where a loaded library's thread-local storage lies. Now and then it guesses wrongly, and the leak
// check at exit then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
