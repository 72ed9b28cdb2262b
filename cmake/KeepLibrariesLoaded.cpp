// Linked into sanitized programs only. The GL driver keeps memory in its globals; once it is unloaded, LeakSanitizer
// can no longer see them and reports that memory as lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
