/// libavutil, under Qt's video player, never frees a few bytes.
extern "C" const char* __lsan_default_suppressions() { return "leak:libavutil\n"; }
