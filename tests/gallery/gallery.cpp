#include "gallery/gallery.h"

#include <QDirIterator>
#include <QQmlContext>

#include "engine/engine.h"

namespace {

QStringList& Pictured() {
  static QStringList ids;
  return ids;
}

class ScreenTest : public testing::Test {
 public:
  ScreenTest(QString id, void (*show)(Harness&)) : id(std::move(id)), show(show) {}

  void TestBody() override {
    // Only someone who asked for the pictures will look at the map behind them.
    Harness app({.realTiles = qEnvironmentVariableIsSet("TIRVO_PICTURES")});
    show(app);
    app.Shot(id);
    const auto items = Objects::GetComponentsInChildren<QQuickItem>(Engine::Current().Canvas());
    EXPECT_TRUE(items.Any([&](QQuickItem* item) { return item->isVisible() && ComesFromTemplate(item); }))
        << "The template is not on screen";
  }

 private:
  bool ComesFromTemplate(const QQuickItem* item) const {
    const QQmlContext* context = qmlContext(item);
    return item->objectName() == id || (context && context->baseUrl().path() == "/content/UI/" + id + ".qml");
  }

  QString id;
  void (*show)(Harness&);
};

}  // namespace

bool AddScreen(const char* id, void (*show)(Harness&), const char* file, int line) {
  Pictured() << id;
  const QByteArray name = QByteArray(id).replace('/', '_');
  return testing::RegisterTest("Screen", name, nullptr, nullptr, file, line, [=] { return new ScreenTest(id, show); });
}

TEST(Gallery, ShowsEveryTemplate) {
  const QDir root(":/content/UI");
  for (QDirIterator files(root.path(), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString id = root.relativeFilePath(files.next()).chopped(4);
    EXPECT_TRUE(Pictured().contains(id)) << id.toStdString() << " has no SCREEN in tests/gallery";
  }
}
