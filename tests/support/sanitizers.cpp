/// libavutil, under Qt's video player, never frees a few bytes.
extern "C" const char* __lsan_default_suppressions() { return "leak:libavutil\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
/// Short allocation traces keep the tests quick.
extern "C" const char* __asan_default_options() { return "malloc_context_size=12"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
