// Leak checking in sanitizer builds. fontconfig, which Qt loads for fonts,
// keeps its configuration for the life of the process and is never
// finalised: that memory is not a leak of ours. Nor is what libdbus keeps of
// a session bus it could not reach, when Qt's platform theme asked for one
// on a display without a session (a screensaver started from ~/.xinitrc).
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
#endif
