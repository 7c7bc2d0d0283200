// What the app's start is compared with: a window with one line of text, which ends at its first frame.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <iostream>

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(import QtQuick
                     Window { width: 450; height: 1015; visible: true; onFrameSwapped: Qt.quit(); Text { text: "Tirvo" } })");
  QGuiApplication::exec();
  std::cout << "ready" << std::endl;
}
