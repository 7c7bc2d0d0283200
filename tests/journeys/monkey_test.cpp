/*
 * Runs the whole app under random input and checks that it neither fails nor gets stuck. Play
 * draws one act per event, such as using a control, dragging, going back or opening a
 * notification, while UnreliableServer spoils replies. At intervals FindTheWayHome quiets the
 * server and demands that the loading lock ends and the back key reaches the home panel. Acts are
 * noted in a trail, printed on failure, and the popups reached are listed at the end. The acts and
 * the faults are drawn from generators seeded by one number, so a run can be repeated from its
 * printed seed.
 */
#include <iostream>

#include "core/state_machine/state_machine.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/control.h"
#include "engine/widgets/input_field.h"
#include "journeys/unreliable_server.h"
#include "support/harness.h"
#include "support/screen_reader.h"

namespace {

// The last event is always followed by a check too: 400 events are checked after 150, 300 and 400.
constexpr int EVENTS_BETWEEN_CHECKS = 150;
constexpr int MOST_BACK_KEYS = 40;

// Input that tends to upset parsers and layouts: blanks, markup, right-to-left script, a path, an
// unfinished tag and a word too long for a line.
const QStringList TEXTS{"cafe",
                        "  ",
                        "Tea & cake #tea @jo 100%",
                        "<b>bold <img src=x> </color>",
                        "مرحبا שלום 😀",
                        "../../x?y=1",
                        "<wallMove {/>",
                        "maya@tirvo.example",
                        QString(300, 'W')};

/// A user who does anything at all, as a guest and as a member, against a server that often fails.
class Monkey {
 public:
  // The server takes the next seed, so that its faults do not follow the same sequence of numbers
  // as the acts.
  explicit Monkey(quint32 seed) : random(seed), server(app.http, seed + 1) {
    app.platform.location.position = GeoPoint{40.7486, -73.9856};
    // Any image will do, so the app's own window is saved and offered both as the camera's photo
    // and as the gallery's only image.
    const QString photo = app.DataDir() + "/photo.png";
    app.Grab().save(photo);
    app.platform.gallery.images = QStringList{app.platform.camera.photo = photo};
    app.ui->onChangeFocus.Subscribe(&Engine::Current(), [this](const QString& id) { reached.insert(id); });
    // A record without a promised field may end a handler, by design; it must do no more than that.
    server.onFieldsSpoiled = [this] { app.log.Allow("Read of an empty reference"); };
  }

  // Stops at the first failure, so that the end of the trail holds the acts that led to it.
  void Play(int events) {
    for (int event = 1; event <= events && !testing::Test::HasFailure(); ++event) {
      // Whole replies are spoiled from the start, but single fields only in the second half: with
      // 400 events, from event 201.
      server.spoilsFields = event > events / 2;
      Act();
      random.bounded(4) == 0 ? app.Step() : Wait(0.5);
      if (event % EVENTS_BETWEEN_CHECKS == 0 || event == events) FindTheWayHome();
    }
    EXPECT_FALSE(app.log.Contains("Cannot find popup"));
    if (testing::Test::HasFailure())
      std::cerr << "The last events: " << trail.join(", ").right(600).toStdString() << '\n';
    QStringList ids = reached.values();
    ids.sort();
    std::cout << "Reached: " << ids.join(' ').toStdString() << '\n';
  }

 private:
  // The bounds are cumulative shares of a hundred: 62 for controls, then 5 for taps, 11 for drags,
  // 3 for the wheel, 8 for back, and so on to the last 3, which wait. A new act must take its
  // share from another. The comma puts the note before the act, so the trail names an act even if
  // it fails.
  void Act() {
    const int choice = random.bounded(100);
    if (choice < 62) return UseAControl();
    if (choice < 67) return Note("tap"), app.Tap(AnyPoint(), 0);
    if (choice < 78) return Note("drag"), app.Drag(AnyPoint(), AnyPoint(), 0.1, 0);
    // Turns run from -5 to 3, so the wheel goes the negative way more often.
    if (choice < 81) return Note("wheel"), app.Wheel(AnyPoint(), random.bounded(9) - 5);
    if (choice < 89) return Note("back"), app.Back(0);
    if (choice < 91) return OpenNotification();
    if (choice < 92)
      return Note("pause"), Engine::Current().SetPaused(true), app.Step(), Engine::Current().SetPaused(false);
    if (choice < 94) return Note("delay"), app.http.Hold("^[A-Z]+ /v", 1);
    if (choice < 97) return Note("release"), app.http.ReleaseHeld();
    Note("wait");
    Wait(random.bounded(3.0));
  }

  void UseAControl() {
    auto controls = app.All<Control>();
    controls.RemoveIf(
        [](Control* control) { return !dynamic_cast<IPressHandler*>(control) && !qobject_cast<InputField*>(control); });
    // Shuffled, then searched for the first control a user could really touch: it must have a
    // visible point, and nothing may lie in front of it there. If none qualifies, the event passes
    // without an act.
    std::shuffle(controls.begin(), controls.end(), random);
    Control* control = controls.Find([](Control* other) {
      const auto point = ScreenReader::VisiblePoint(other);
      return point && Input::Raycast(*point).IndexOf(other) == 0;
    });
    if (!control) return;
    // Read before the tap, as is the note's text, because the tap may close the screen and destroy
    // the control.
    const bool isInput = qobject_cast<InputField*>(control);
    Note(app.Top() + ":" + control->property("label").toString() + control->property("text").toString().left(20));
    app.Tap(control, 0);
    if (!isInput) return;
    app.Type(TEXTS[random.bounded(TEXTS.size())]);
    if (random.bounded(2)) app.Key(Qt::Key_Return);
  }

  void OpenNotification() {
    constexpr int TYPES[] = {100, 101, 200, 300, 301, 400, 500, 600, 1000, 1001};
    const QString type = QString::number(TYPES[random.bounded(10)]);
    const QString wall = Town::WallId("Corner Cup");
    Note("notification " + type);
    // One in four arrives as a link, the rest as a push. The same wall id also serves as post,
    // chat and community id, so handlers must cope with ids of the wrong kind.
    if (random.bounded(4) == 0) return app.OpenLink(QString("https://tirvo.example/%1/%2/eA==/x/y").arg(type, wall));
    app.OpenPush({{"ActionType", type},
                  {"wallId", wall},
                  {"postId", wall},
                  {"mainPostId", wall},
                  {"hashtag", "coffee"},
                  {"userId", app.profile->UserId()},
                  {"chatId", wall},
                  {"password", "x"},
                  {"communityId", wall},
                  {"handle", "x"},
                  {"latitude", "40.75"},
                  {"longitude", "-73.99"},
                  {"zoomLevel", "16"}});
  }

  /// With the server quiet, no indicator may stay and the back key must lead home. Then a guest may become a member.
  void FindTheWayHome() {
    // Spoiling stops before the held requests are let go and returns only at the end, so a lock or
    // a dead end found in between cannot be blamed on a new fault.
    server.spoilsReplies = false;
    app.http.ReleaseHeld();
    Wait(5);
    EXPECT_TRUE(app.StepUntil([&] { return !app.ui->IsLockedUI(); }, 40))
        << "The loading icon stays over " << app.Top().toStdString();
    // The limit turns a back key that goes in circles into a failed check rather than an endless
    // loop.
    for (int presses = 0; presses < MOST_BACK_KEYS && !IsHome(); ++presses) {
      app.Back(0);
      Wait(1);
      // The back key asks before it ends a broadcast.
      if (app.Find("END LIVE")) app.Tap("END LIVE");
    }
    EXPECT_TRUE(IsHome()) << "The back key ends at '" << app.Top().toStdString()
                          << "': " << ScreenReader::Texts().join(" | ").toStdString();
    // Three checks in four try a sign-in, two thirds of them as Maya. The outcome is ignored.
    if (random.bounded(4) > 0)
      app.auth->SignIn(random.bounded(3) ? Town::MAYA : Town::JONAS, DevServer::SAMPLE_PASSWORD, [](auto...) {});
    app.Settle();
    server.spoilsReplies = true;
  }

  // The name alone is not enough: the panel's button must be found as well.
  bool IsHome() const { return app.Top() == "V3HomePanel" && app.Find("New post"); }
  void Note(const QString& event) { trail << event; }
  /// In long frames, as on a slow machine, which gets through many more events.
  void Wait(double seconds) {
    constexpr double LONG_FRAME = 0.15;
    // Each turn uses up a long frame plus the short one that Step adds, and the last may
    // overshoot: half a second takes at most four turns, zero takes none.
    for (; seconds > 0; seconds -= LONG_FRAME + Driver::FRAME) {
      Engine::Current().Tick(LONG_FRAME);
      app.Step();
    }
  }
  QPointF AnyPoint() { return {random.bounded(Screen::Width()), random.bounded(Screen::Height())}; }

  QRandomGenerator random;
  QSet<QString> reached;
  QStringList trail;
  Harness app;
  UnreliableServer server;
};

TEST(Monkey, DoesNoHarm) {
  // Both variables are optional. Text that is not a number reads as 0, and 0 events plays nothing.
  const int seed = qEnvironmentVariable("TIRVO_MONKEY_SEED", "1").toInt();
  std::cout << "Seed " << seed << std::endl;
  Monkey(seed).Play(qEnvironmentVariable("TIRVO_MONKEY_EVENTS", "400").toInt());
}

}  // namespace
