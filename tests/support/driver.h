#pragma once

#include <gmock/gmock.h>

#include <QImage>
#include <QQuickItem>

#include "engine/scene/container.h"
#include "engine/scene/objects.h"
#include "engine/scene/rect_transform.h"
#include "support/log_watch.h"
#include "support/printing.h"

class Engine;

/// Plays the user and the clock for an engine off screen. Positions are screen units with y up. A control is named by
/// its text, accessible label, placeholder or `objectName`; an action on one that is not in view ends the test.
class Driver {
 public:
  static constexpr double FRAME = 1.0 / 30;
  /// Long enough for a popup to slide in or out.
  static constexpr double SETTLE = 0.6;

  Driver();
  virtual ~Driver();

  /// Runs frames for this long on the app's clock. Before each, requests and background work are let finish.
  void Step(double seconds = FRAME);
  void Settle() { Step(SETTLE); }
  /// One frame of exactly this length, for a test that plays the loop's own timing.
  void Frame(double seconds);
  /// Steps until the condition holds, for at most `seconds` on the app's clock.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 15);
  /// What `Rest` says woke a frame that nothing asked for.
  static constexpr auto TIMED_WAIT = "a timed wait";
  /// Rests as the window's loop would for this long: a frame only where one is asked for, by the engine or one of
  /// QML's animations, or where a timed wait falls due. Gives what woke each frame (see `Engine::Wakers`).
  List<QStringList> Rest(double seconds);
  /// Steps in real time, for what runs outside the app's clock: video, sockets.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  /// The frontmost item of that name in view, or null.
  QQuickItem* Find(const QString& name) const;
  List<QQuickItem*> FindAll(const QString& name) const;
  /// `EXPECT_TRUE(app.Sees("Saved"))`; a failure lists what is in view.
  testing::AssertionResult Sees(const QString& name) const;
  /// The same, stepping until it shows.
  testing::AssertionResult SeesSoon(const QString& name, double seconds = 15);
  /// Every active `T` in the scene, back to front.
  template <class T>
  List<T*> All() const {
    auto found = Objects::GetComponentsInChildren<T>(Root());
    found.RemoveIf([](T* behaviour) { return !behaviour->IsActive(); });
    return found;
  }

  // A tap by name waits a little for the control to show. Each gesture then steps for `settle` seconds.
  void Tap(const QString& name, double settle = SETTLE);
  void Tap(QQuickItem* item, double settle = SETTLE);
  void Tap(QPointF point, double settle = SETTLE);
  /// A drag that takes `seconds` and is released in motion.
  void Drag(QPointF from, QPointF to, double seconds = 0.3, double settle = SETTLE);
  void Press(QPointF point, Qt::MouseButton button = Qt::LeftButton);
  void MoveTo(QPointF point, double seconds = FRAME);
  void Release();
  /// Positive notches turn the wheel away from the user.
  void Wheel(QPointF point, double notches);
  /// Turns the wheel in the middle of the screen until the control is in view.
  void ScrollTo(const QString& name);
  /// Types into the input that has the focus.
  void Type(const QString& text);
  /// Taps an input and replaces its text.
  void Fill(const QString& name, const QString& text);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Back(double settle = SETTLE);

  QImage Grab();
  /// Saves the window as `<name>.png` in TIRVO_PICTURES, or else in "pictures" of the build folder.
  void Shot(const QString& name);

  QPointF Centre() const { return Screen::Bounds().center(); }
  /// Where a tap on the item would land.
  QPointF PointOf(QQuickItem* item) const;

  LogWatch log;

 protected:
  /// Shows the current engine's window and takes over its clock.
  void TakeControl();
  /// Whether work is under way that the next frame should wait for.
  virtual bool IsBusy() const;

 private:
  struct Timing;

  QQuickItem* Root() const;
  void SendMouse(QEvent::Type type, Qt::MouseButton button);

  std::unique_ptr<Timing> timing;
  QPointF pointer;
  Qt::MouseButton held = Qt::NoButton;
};
