/*
 * Compiles QML from a string in the current engine and creates the item under a parent. Source
 * that does not compile fails with the component's own error text.
 */
#include "support/stage.h"

#include <QQmlComponent>

QQuickItem* LoadQml(const QString& qml, QQuickItem* parent) {
  QQmlEngine& engine = Engine::Current().Qml();
  auto* source = new QQmlComponent(&engine, &engine);
  // The line break lets `qml` begin with imports of its own.
  const QString imports = "import QtQuick; import QtQuick.Layouts; import Tirvo; import Kit\n";
  source->setData((imports + qml).toUtf8(), QUrl("qrc:/inline.qml"));
  if (source->isError()) Fail(source->errorString());
  return Objects::Instantiate(source, parent);
}

QQuickItem* Stage::Load(const QString& qml) {
  QQuickItem* item = LoadQml(qml, engine.Canvas());
  Step();
  return item;
}
