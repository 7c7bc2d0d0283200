/// libavutil, under Qt's video player, never frees a few bytes. libcrypto keeps an error state for each thread that
/// loaded it until the thread ends, and the worker that loads it for the push socket is still alive at exit; its frames
/// carry no frame pointers, so the trace stops inside it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libavutil\nleak:libcrypto\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
/// Short allocation traces keep the tests quick. The leak check at exit walks the thread-local blocks of the libraries
/// loaded since the start, as its hook on glibc's lookup of them recorded them; for libjpeg, which Qt's JPEG plug-in
/// loads, clang 16's hook records a block at a bogus address under glibc 2.36, and the check crashes on it. Without
/// the hook those blocks are not scanned, and nothing that the tests allocate lives only in them.
extern "C" const char* __asan_default_options() { return "malloc_context_size=12:intercept_tls_get_addr=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
