#include <gmock/gmock.h>

#include <QGuiApplication>

// Qt's plug-ins keep a few objects for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libavutil\nleak:libavcodec\nleak:libfontconfig\nleak:libffmpegmediaplugin\nleak:libpulse\nleak:libva\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// Short allocation traces keep the tests quick.
extern "C" const char* __asan_default_options() { return "malloc_context_size=12"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
