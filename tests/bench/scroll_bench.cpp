#include "bench/scroll_bench.h"

#include <ctime>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "support/stage.h"
#include "ui/list/recyclable_scroll_rect.h"

namespace {

constexpr int FRAMES = 200;
/// The two sides are measured in turns, so that a drift of the machine's speed during a run falls on both alike.
constexpr int ROUNDS = 6;
constexpr double FRAME = 1.0 / 60;
/// Units per frame; the frames of one round cover about 25 cards.
constexpr double SPEED = 100;

constexpr auto CARD = R"(
  ColumnLayout {
    BenchCard { id: cell; avatar: avatar; name: name; text: text; picture: picture }
    RowLayout {
      Picture { id: avatar; round: true; Layout.preferredWidth: 132; Layout.preferredHeight: 132 }
      Strong { id: name }
    }
    Body { id: text }
    Picture { id: picture; Layout.fillWidth: true; Layout.preferredHeight: 540 }
    %1
  })";

QImage Plain(QSize size, int hue) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(hue % 360, 120, 220));
  return image;
}

}  // namespace

/// The cell of both lists, filled by the same code.
class BenchCard : public BaseCell {
  Q_OBJECT
  FIELD(Picture*, avatar)
  FIELD(Label*, name)
  FIELD(Label*, text)
  FIELD(Picture*, picture)

 public:
  Q_INVOKABLE void Fill(int index) {
    avatar->SetSprite(Plain({66, 66}, index * 7));
    name->SetText("Traveller " + QString::number(index));
    text->SetText(QString("A few words about this place. ").repeated(1 + index % 5));
    picture->SetSprite(Plain({540, 270}, index * 31));
  }
};

QML_TYPE(BenchCard)

namespace {

/// Scrolls a list of cards from its middle and measures the CPU time of a whole frame: tick, layout and drawing.
///
/// Both lists make and fill a card only as it comes into view. Ours would keep two cards beyond each edge and
/// `ListView` 320 units: with cards of about 800 units that is five times the reach, and five times the cards kept
/// ready, so neither keeps any, which is the same work on both sides.
class ScrollScene : IDataSource {
 public:
  explicit ScrollScene(int count) : count(count) {
    engine.Window().resize(540, 1218);
    engine.Window().show();
    QCoreApplication::processEvents();
  }

  double OurList() {
    QQuickItem* root =
        LoadQml("RecyclingList { anchors.fill: parent; property Component card: " + Card("") + "}", engine.Canvas());
    card = root->property("card").value<QQmlComponent*>();
    auto* list = qobject_cast<RecyclableScrollRect*>(root);
    list->Initialize(this);
    list->ScrollToCell(FirstItem(), false, true, 10);
    while (list->IsAnimating()) engine.Tick(FRAME);
    return SecondsPerFrame([list] { list->SetScrollPosition(list->ScrollPosition() + SPEED); });
  }

  double QtListView() {
    const QString delegate = Card(
        "required property int index; width: 1080; "
        "Component.onCompleted: cell.Fill(index); ListView.onReused: cell.Fill(index)");
    QQuickItem* view =
        LoadQml(QString("ListView { anchors.fill: parent; clip: true; reuseItems: true; cacheBuffer: 0; model: %1; "
                        "Component.onCompleted: positionViewAtIndex(%2, ListView.Beginning); "
                        "delegate: %3 }")
                    .arg(count)
                    .arg(FirstItem())
                    .arg(delegate),
                engine.Canvas());
    return SecondsPerFrame([view] { view->setProperty("contentY", view->property("contentY").toDouble() + SPEED); });
  }

 private:
  static QString Card(const QString& extra) { return QString(CARD).arg(extra); }
  int FirstItem() const { return count / 2 - 50; }

  double SecondsPerFrame(const std::function<void()>& scroll) {
    DrawFrame();
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < FRAMES; ++frame) {
      scroll();
      DrawFrame();
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / FRAMES;
  }

  void DrawFrame() {
    engine.Tick(FRAME);
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&engine.Window(), &update);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  int ItemsCount() const override { return count; }
  CellPrototype GetPrototypeCell(int) const override { return card; }
  void SetCellData(ICell* cell, int index) override { cell->As<BenchCard>()->Fill(index); }
  int ExtraItemsVisible() const override { return 0; }

  Engine engine;
  int count;
  QQmlComponent* card = nullptr;
};

/// The CPU time of one side over that of the other, over all rounds. A first round of both fills what they share,
/// such as the glyphs drawn and the compiled templates, and does not count: otherwise the side that runs first pays.
double InTurns(const std::function<double()>& one, const std::function<double()>& other) {
  one();
  other();
  double ones = 0;
  double others = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    ones += one();
    others += other();
  }
  return ones / others;
}

}  // namespace

double ScrollRatio() {
  return InTurns([] { return ScrollScene(10'000).OurList(); }, [] { return ScrollScene(10'000).QtListView(); });
}

double ScrollGrowth() {
  return InTurns([] { return ScrollScene(10'000).OurList(); }, [] { return ScrollScene(100).OurList(); });
}

#include "scroll_bench.moc"
