#include "bench/scroll_bench.h"

#include <ctime>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "posts/post_list_popup.h"
#include "support/stage.h"
#include "ui/list/recyclable_scroll_rect.h"

namespace {

/// Frames of a turn, and turns of each side.
constexpr int FRAMES = 20;
constexpr int TURNS = 120;
constexpr double FRAME = 1.0 / 60;
/// Units per frame.
constexpr double SPEED = 100;
/// How far a list goes before it starts again where it began: about 25 cards, in ten turns.
constexpr double REACH = 10 * FRAMES * SPEED;
/// Cards measured for a mean: each kind of card comes up several times among them.
constexpr int SAMPLED = 20;
/// `ListView.Beginning`.
constexpr int BEGINNING = 0;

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

/// Where a list of `count` cards is first scrolled to.
int FirstItem(int count) { return count / 2 - 50; }

/// The cards of one of our lists.
class Cards : public IDataSource {
 public:
  Cards(int count, int extra, QQmlComponent* card) : count(count), extra(extra), card(card) {}

 private:
  int ItemsCount() const override { return count; }
  CellPrototype GetPrototypeCell(int) const override { return card; }
  void SetCellData(ICell* cell, int index) override { cell->As<BenchCard>()->Fill(index); }
  int ExtraItemsVisible() const override { return extra; }

  int count;
  int extra;
  QQmlComponent* card;
};

/// One list of a measure: where it is scrolled, and the CPU time of the frames that it was measured in.
struct Side {
  QQuickItem* item = nullptr;
  std::function<double()> position;
  std::function<void(double)> scrollTo;
  /// Back to the card that it was first shown at.
  std::function<void()> restart;
  double start = 0;
  double seconds = 0;
};

/// Lists of cards, scrolled from a card in their first half, and the CPU time of a whole frame: tick, layout and
/// drawing.
///
/// Both lists keep the same cards ready beyond each edge of the view: ours a number of them, as the screens do, and
/// `ListView` as many units as that number of its cards measures on average. Both clip their cards.
///
/// The two lists of a measure lie in one window, and are shown and scrolled in turns of a few frames, so that the
/// machine's speed, which drifts over a fraction of a second, is the same for both.
class ScrollScene {
 public:
  ScrollScene() {
    engine.Window().resize(540, 1218);
    engine.Window().show();
    QCoreApplication::processEvents();
  }

  Side OurList(int count, int extra) {
    QQuickItem* root =
        LoadQml("RecyclingList { anchors.fill: parent; clip: true; property Component card: " + Card("") + "}",
                engine.Canvas());
    auto* list = qobject_cast<RecyclableScrollRect*>(root);
    list->Initialize(&sources.emplace_back(count, extra, root->property("card").value<QQmlComponent*>()));
    list->ScrollToCell(FirstItem(count), false, true, 10);
    while (list->IsAnimating()) engine.Tick(FRAME);
    return Shelved({.item = root,
                    .position = [list] { return list->ScrollPosition(); },
                    .scrollTo = [list](double position) { list->SetScrollPosition(position); },
                    .restart = [list, start = list->ScrollPosition()] { list->SetScrollPosition(start); }});
  }

  Side QtListView(int count, int extra) {
    const QString delegate = Card(
        "required property int index; width: 1080; "
        "Component.onCompleted: cell.Fill(index); ListView.onReused: cell.Fill(index)");
    QQuickItem* view =
        LoadQml(QString("ListView { anchors.fill: parent; clip: true; reuseItems: true; cacheBuffer: 0; model: %1; "
                        "Component.onCompleted: positionViewAtIndex(%2, ListView.Beginning); "
                        "delegate: %3 }")
                    .arg(count)
                    .arg(FirstItem(count))
                    .arg(delegate),
                engine.Canvas());
    view->setProperty("cacheBuffer", qRound(extra * MeanCardLength(view, FirstItem(count))));
    // Its positions are estimates from the heights of the cards that it has shown, so after a long way a position
    // no longer stands for the same card.
    const auto restart = [view, first = FirstItem(count)] {
      QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, first), Q_ARG(int, BEGINNING));
    };
    return Shelved({.item = view,
                    .position = [view] { return view->property("contentY").toDouble(); },
                    .scrollTo = [view](double position) { view->setProperty("contentY", position); },
                    .restart = restart});
  }

  /// The CPU time of a frame of `one` over that of `other`. A first turn of both fills what they share, such as the
  /// glyphs drawn, and their pools of cells, and does not count: otherwise the side that runs first pays.
  double InTurns(Side& one, Side& other) {
    Turn(one, other);
    Turn(other, one);
    one.seconds = other.seconds = 0;
    for (int turn = 0; turn < TURNS; ++turn) {
      Turn(one, other);
      Turn(other, one);
    }
    return one.seconds / other.seconds;
  }

 private:
  static QString Card(const QString& extra) { return QString(CARD).arg(extra); }

  /// The mean height of `SAMPLED` cards from `first` on, each shown in a frame of its own, since a card reaches its
  /// height only in the layout pass of a frame. `ListView`'s content height would not do: it is the count times the
  /// mean of the few cards that it has seen, as they were before that pass.
  double MeanCardLength(QQuickItem* view, int first) {
    double sum = 0;
    for (int index = first; index < first + SAMPLED; ++index) {
      QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, BEGINNING));
      DrawFrame();
      QQuickItem* card = nullptr;
      QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, card), Q_ARG(int, index));
      if (!card) Fail("ListView shows no card at " + QString::number(index));
      sum += card->height();
    }
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, first), Q_ARG(int, BEGINNING));
    return sum / SAMPLED;
  }

  /// Hidden until its turn.
  static Side Shelved(Side side) {
    side.start = side.position();
    side.item->setVisible(false);
    return side;
  }

  /// Shows `side` alone and scrolls it for a few frames. Every `REACH` it starts again where it began, so that both
  /// lists show the same cards in the same turns.
  void Turn(Side& side, Side& hidden) {
    hidden.item->setVisible(false);
    side.item->setVisible(true);
    if (side.position() - side.start >= REACH) {
      side.restart();
      side.start = side.position();
    }
    DrawFrame();
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < FRAMES; ++frame) {
      side.scrollTo(side.position() + SPEED);
      DrawFrame();
    }
    side.seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  }

  void DrawFrame() {
    engine.Tick(FRAME);
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&engine.Window(), &update);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  /// Before the engine, so that they outlive the lists.
  std::deque<Cards> sources;
  Engine engine;
};

}  // namespace

double ScrollRatio(int extraCards) {
  ScrollScene scene;
  Side ours = scene.OurList(10'000, extraCards);
  Side qt = scene.QtListView(10'000, extraCards);
  return scene.InTurns(ours, qt);
}

double ScrollGrowth() {
  ScrollScene scene;
  Side many = scene.OurList(10'000, PostListPopup::EXTRA_CARDS);
  Side few = scene.OurList(100, PostListPopup::EXTRA_CARDS);
  return scene.InTurns(many, few);
}

#include "scroll_bench.moc"
