#include "support/driver.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include "engine/async/background.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "support/screen_reader.h"

namespace {

using namespace std::chrono_literals;

constexpr auto LONGEST_WORK = 90s;
constexpr double TAP_PATIENCE = 3;
constexpr QSize WINDOW_SIZE(540, 1218);

QQuickWindow& Window() { return Engine::Current().Window(); }

QPointF ToWindow(QPointF point) {
  QQuickItem* canvas = Engine::Current().Canvas();
  return canvas->mapToScene(RectTransform(canvas).ToQt(point));
}

void DeliverEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LayOut(QQuickItem* item) {
  if (!item->isVisible()) return;
  item->ensurePolished();
  // A layout may ask for a second pass, which the window would give it within the same frame.
  if (item->inherits("QQuickLayout")) item->ensurePolished();
  for (QQuickItem* child : item->childItems()) LayOut(child);
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Window(), &event);
  }
}

}  // namespace

/// Runs QML's own animations on the stepped clock, and spares the window every repaint that nobody looks at.
struct Driver::Timing : QAnimationDriver {
  Timing() { install(); }
  qint64 elapsed() const override { return qRound64((now - startedAt) * 1000); }
  void start() override {
    startedAt = now;
    QAnimationDriver::start();
  }
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }

  double now = 0;
  double startedAt = 0;
};

Driver::Driver() : timing(std::make_unique<Timing>()) {}

Driver::~Driver() = default;

void Driver::TakeControl() {
  Engine::Current().SetNow(QDateTime::currentDateTimeUtc());
  Window().installEventFilter(timing.get());
  Window().resize(WINDOW_SIZE);
  Window().show();
  Window().requestActivate();
  DeliverEvents();
}

bool Driver::IsBusy() const { return Workers().activeThreadCount() > 0; }

QQuickItem* Driver::Root() const { return Engine::Current().Canvas(); }

void Driver::Frame(double seconds) {
  const QDeadlineTimer deadline(LONGEST_WORK);
  for (bool busy = true; busy;) {
    busy = IsBusy();  // asked first: work that has just ended may have left an event
    DeliverEvents();
    busy |= IsBusy();
    if (deadline.hasExpired()) Fail("Background work does not end");
    if (busy) QThread::usleep(500);
  }
  Engine::Current().Tick(seconds);
  timing->now += seconds;
  if (timing->isRunning()) timing->advance();
  LayOut(Root());
}

void Driver::Step(double seconds) {
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / FRAME - 1e-6)));
  for (int i = 0; i < frames; ++i) Frame(seconds / frames);
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
  for (const double end = Time::Elapsed() + seconds; !condition(); Step()) {
    if (Time::Elapsed() >= end) return false;
  }
  return true;
}

List<QStringList> Driver::Rest(double seconds) {
  List<QStringList> frames;
  for (const double end = Time::Elapsed() + seconds;;) {
    QStringList wakers = Engine::Current().Wakers();
    if (timing->isRunning()) wakers << "an animation of QML";
    const double delay = timing->isRunning() ? FRAME : std::max(FRAME, Engine::Current().NextFrameDelay(FRAME));
    if (Time::Elapsed() + delay > end) return frames;
    frames.push_back(wakers.isEmpty() ? QStringList{TIMED_WAIT} : wakers);
    Frame(delay);
  }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  return StepUntil(
      [&] {
        QThread::msleep(FRAME * 1000);
        return condition();
      },
      seconds);
}

QQuickItem* Driver::Find(const QString& name) const {
  const auto found = FindAll(name);
  return found.empty() ? nullptr : found.front();
}

List<QQuickItem*> Driver::FindAll(const QString& name) const { return ScreenReader::Find(name); }

testing::AssertionResult Driver::Sees(const QString& name) const {
  if (Find(name)) return testing::AssertionSuccess() << '"' << name.toStdString() << "\" is in view";
  return testing::AssertionFailure() << '"' << name.toStdString()
                                     << "\" is not among: " << ScreenReader::Texts().join(" | ").toStdString();
}

testing::AssertionResult Driver::SeesSoon(const QString& name, double seconds) {
  for (const double end = Time::Elapsed() + seconds; !Find(name) && Time::Elapsed() < end;) Step(0.1);
  return Sees(name);
}

QPointF Driver::PointOf(QQuickItem* item) const {
  const auto point = ScreenReader::VisiblePoint(item);
  if (!point) Fail("The item is not in view");
  return *point;
}

void Driver::Tap(const QString& name, double settle) {
  if (const auto seen = SeesSoon(name, TAP_PATIENCE); !seen) Fail(seen.message());
  Tap(Find(name), settle);
}

void Driver::Tap(QQuickItem* item, double settle) { Tap(PointOf(item), settle); }

void Driver::Tap(QPointF point, double settle) {
  Press(point);
  Release();
  if (settle > 0) Step(settle);
}

void Driver::Drag(QPointF from, QPointF to, double seconds, double settle) {
  Press(from);
  MoveTo(to, seconds);
  Release();
  if (settle > 0) Step(settle);
}

void Driver::Press(QPointF point, Qt::MouseButton button) {
  pointer = point;
  held = button;
  SendMouse(QEvent::MouseButtonPress, button);
}

void Driver::MoveTo(QPointF point, double seconds) {
  for (int left = std::max(1, qRound(seconds / FRAME)); left > 0; --left) {
    Step();
    pointer += (point - pointer) / left;
    SendMouse(QEvent::MouseMove, Qt::NoButton);
  }
}

void Driver::Release() { SendMouse(QEvent::MouseButtonRelease, std::exchange(held, Qt::NoButton)); }

void Driver::SendMouse(QEvent::Type type, Qt::MouseButton button) {
  const QPointF at = ToWindow(pointer);
  QMouseEvent event(type, at, at, Window().mapToGlobal(at), button, held, Qt::NoModifier);
  event.setTimestamp(Time::Elapsed() * 1000);
  QCoreApplication::sendEvent(&Window(), &event);
}

void Driver::Wheel(QPointF point, double notches) {
  const QPointF at = ToWindow(point);
  const QPoint angle(0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep}));
  QWheelEvent event(at, Window().mapToGlobal(at), {}, angle, held, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Window(), &event);
  Step();
}

void Driver::ScrollTo(const QString& name) {
  constexpr int MOST_TURNS = 80;
  for (int turn = 0; turn < MOST_TURNS && !Find(name); ++turn) {
    Wheel(Centre(), -2);
    Step(0.3);
  }
}

void Driver::Type(const QString& text) {
  for (const char32_t character : text.toUcs4()) SendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
  Step();
}

void Driver::Fill(const QString& name, const QString& text) {
  Tap(name, FRAME);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Backspace);
  Type(text);
}

void Driver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  SendKey(key, modifiers, {});
  Step();
}

void Driver::Back(double settle) {
  SendKey(Qt::Key_Escape, {}, {});
  if (settle > 0) Step(settle);
}

QImage Driver::Grab() { return Window().grabWindow(); }

void Driver::Shot(const QString& name) {
  const QDir folder(qEnvironmentVariable("TIRVO_PICTURES", QCoreApplication::applicationDirPath() + "/../pictures"));
  const QFileInfo file(folder, name + ".png");
  QDir().mkpath(file.absolutePath());
  EXPECT_TRUE(Grab().save(file.absoluteFilePath())) << file.absoluteFilePath().toStdString();
}
