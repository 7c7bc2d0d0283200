// What the app's start is compared with: a window with one line of text, which ends at its first frame. With
// TIRVO_BENCH_IDLE set to a number of seconds it stays, rests as long as the app does and prints the share of a core
// that it takes in those seconds.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

#include "bench/idle.h"

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  const double idleSeconds = Idle::Seconds();
  const QString window = R"(import QtQuick
                            Window { width: 450; height: 1015; visible: true; %1 Text { text: "Tirvo" } })";
  engine.loadData(window.arg(idleSeconds > 0 ? "" : "onFrameSwapped: Qt.quit();").toUtf8());
  if (idleSeconds == 0) {
    QGuiApplication::exec();
    std::cout << "ready" << std::endl;
    return 0;
  }
  QTimer::singleShot(qRound(Idle::REST_SECONDS * 1000), [=] {
    const std::clock_t start = std::clock();
    QTimer::singleShot(qRound(idleSeconds * 1000), [=] {
      Idle::Report(start, idleSeconds);
      QCoreApplication::exit();
    });
  });
  return QGuiApplication::exec();
}
