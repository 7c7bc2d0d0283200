#include "gallery/gallery.h"

#include <QDirIterator>
#include <QQmlContext>

#include "engine/engine.h"

namespace {

QStringList& Pictured() {
  static QStringList ids;
  return ids;
}

/// What may go on drawing at rest, and why: a screen by its id, or by its file the map beneath the screens, which may
/// draw only while the screen leaves some of it in view. Everything else lets the loop sleep, what a screen covers
/// included; the timed waits of polls and clocks still wake it.
const QMap<QString, QString> DRAWS_AT_REST{
    {"MapLayer.qml",
     "the pins' decorations draw at their own rate where the map is in view, around a sheet or a dialog"},
    {"Feed/V3FeedViewPopup", "its last post plays a video"},
    {"Authentication/FirstLoginIntro", "the introduction plays a video"},
    {"Posts/V3CreatePostAtPositionPopUp", "the pin to be dropped bobs over its pulsing point"},
    {"V2HighlightsUserJourney", "the pin of the highlight in view bobs over its pulsing point"},
    {"V2BroadcastPopup", "it shows the camera"},
    {"V2FavoriteBuildingViewPopup", "it closes itself 5 s after it opens"},
};

/// Seconds for a screen to come to rest after the last step of its set-up, and seconds then watched.
constexpr double SETTLING = 3;
constexpr double WATCHED = 3;

bool MayDraw(const QString& waker, bool mapInView) {
  const auto lies = [&](const QString& file) { return file.endsWith(".qml") && waker.contains(" " + file); };
  return mapInView && std::any_of(DRAWS_AT_REST.keyBegin(), DRAWS_AT_REST.keyEnd(), lies);
}

/// Counts the changes that items which show nothing go through: Qt draws the window again for a change to any item,
/// seen or not, so what lies under a screen, beyond the window or hidden must keep still at rest.
class UnseenChanges {
 public:
  explicit UnseenChanges(bool mapInView) {
    for (QQuickItem* item : Objects::GetComponentsInChildren<QQuickItem>(Engine::Current().Canvas())) {
      const QString where = Objects::Describe(item);
      if (Objects::IsShown(item) || MayDraw(where, mapInView)) continue;
      // What comes into view as it changes is seen.
      const auto count = [this, where, item] {
        if (!Objects::IsShown(item)) ++changes[where];
      };
      for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                          &QQuickItem::heightChanged, &QQuickItem::opacityChanged, &QQuickItem::scaleChanged,
                          &QQuickItem::rotationChanged, &QQuickItem::visibleChanged}) {
        QObject::connect(item, signal, &scope, count);
      }
    }
  }
  QMap<QString, int> changes;

 private:
  QObject scope;
};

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
    ExpectRest(app);
  }

 private:
  /// Within a few seconds the loop stops asking for frames, unless the table says why the screen may not.
  void ExpectRest(Harness& app) const {
    if (DRAWS_AT_REST.contains(id)) return;
    app.Rest(SETTLING);
    const bool mapInView = !Objects::IsCovered(Objects::Find("WorldMap"));
    QMap<QString, int> drawing;
    UnseenChanges unseen(mapInView);
    for (const QStringList& wakers : app.Rest(WATCHED)) {
      for (const QString& waker : wakers) {
        if (waker != Driver::TIMED_WAIT && !MayDraw(waker, mapInView)) ++drawing[waker];
      }
    }
    QStringList report;
    for (auto each = drawing.begin(); each != drawing.end(); ++each) {
      report << QString("%1 frames: %2").arg(each.value()).arg(each.key());
    }
    for (auto each = unseen.changes.begin(); each != unseen.changes.end(); ++each) {
      report << QString("%1 changes, unseen: %2").arg(each.value()).arg(each.key());
    }
    EXPECT_TRUE(report.empty()) << "At rest the loop still draws for\n" << report.join('\n').toStdString();
  }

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
