// SDL's desktop-bus helper keeps a buffer for the life of the process; that
// is the system library's business, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
