/*
 * Runs the tests under one QGuiApplication; the variables are set first because Qt reads them
 * while starting up.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
