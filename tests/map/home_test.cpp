/*
 * Plays the home screen in a scripted app: replies are set per request pattern, frames are stepped
 * by hand, and items are found by name or text. A reply or a change of configuration has to be in
 * place before the Start, SignIn or push that asks for it, so some tests build the app unstarted.
 * A second Start on the same app works as a relaunch, because it reads what the earlier run
 * stored.
 */
#include <QElapsedTimer>

#include "core/storage/app_data.h"
#include "core/storage/user_settings.h"
#include "engine/widgets/label.h"
#include "map/home/home_panel.h"
#include "map_app.h"
#include "platform/desktop/device/desktop_location.h"
#include "platform/preferences.h"
#include "posts/post_events.h"
#include "support/fakes/scripted_position_source.h"
#include "ui/tooltip/tool_tip_bubble.h"
#include "ui/widgets/colorizers.h"

namespace {

// Lays the changes over the top-level keys of the server's configuration and leaves its other keys
// alone; a nested object is replaced whole. The lambda holds its own copy of the changes, since it
// runs later, when a reply is made.
void AlterConfiguration(MapApp& app, const QJsonObject& changes) {
  app.http.Alter("/Systems/Configuration", [changes](HttpResponse& reply) {
    QJsonObject configuration = QJsonDocument::fromJson(reply.body).object();
    for (const QString& key : changes.keys()) configuration[key] = changes[key];
    reply.body = QJsonDocument(configuration).toJson();
  });
}

// Gives "" for a label without text, but also when nothing has the name or the item is no Label,
// so a comparison with "" cannot tell a hidden label from an empty one.
QString TextOf(MapApp& app, const QString& name) {
  const auto* label = qobject_cast<Label*>(app.Find(name));
  return label ? label->Text() : "";
}

}  // namespace

TEST(Home, AFreshInstallShowsTheTutorialAndTheLegendOnce) {
  MapApp app({.firstRun = true});
  EXPECT_EQ(app.Top(), "Tutorial/V3HomeTutorial");
  EXPECT_FALSE(app.ShownPins().empty());

  // The settings are saved while the tutorial is still open. If the tutorial wrote back a copy
  // read before this, the flag would be false again at the check after its last button.
  auto meanwhile = LocalStorage::Read<UserSettings>();
  meanwhile.CreatedChatPin = true;
  meanwhile.Save();
  app.Drag({900, 600}, {100, 600});
  EXPECT_TRUE(app.Sees("Leave your mark"));
  for (const char* button : {"Next", "Next", "Start exploring"}) app.Tap(button);
  EXPECT_EQ(app.Top(), "V3HomePanel");
  EXPECT_TRUE(LocalStorage::Read<UserSettings>().CreatedChatPin);

  EXPECT_TRUE(app.Sees("Food"));
  EXPECT_FALSE(app.Find("General"));
  app.Tap("Close the legend");
  app.Start();
  EXPECT_EQ(app.Top(), "V3HomePanel");
  EXPECT_FALSE(app.Find("Close the legend"));
  EXPECT_TRUE(app.StepUntil([&] { return TextOf(app, "City banner").startsWith("Port Alder"); }));
}

TEST(Home, TheLegendOfAGuestStepsAsideWhenTheGuestSignsIn) {
  MapApp app({.firstRun = true});
  app.Tap("Skip");
  EXPECT_TRUE(app.SeesSoon("Close the legend"));
  app.SignIn();
  EXPECT_FALSE(app.Sees("Close the legend"));
}

TEST(Home, AReturningMemberGetsNoLegendAndThePlusPulsesUntilTapped) {
  MapApp app({.user = Town::MAYA, .firstRun = true});
  app.Tap("Skip");
  app.Start();
  EXPECT_FALSE(app.Find("Close the legend"));

  QQuickItem* plus = app.Find("New post");
  EXPECT_TRUE(app.StepUntil([&] { return plus->scale() > 1.02; }));
  app.Tap(plus);
  EXPECT_EQ(plus->scale(), 1);
  EXPECT_EQ(Inject<IPreferences>()->GetInt(HomePanel::HAS_CLICKED_PLUS_BTN), 1);
}

TEST(Home, TheBadgeCountsWhatCameAfterTheMenuWasLastOpened) {
  MapApp app;
  const auto answer = [&](const QStringList& times) {
    QJsonArray entries;
    for (const QString& time : times) entries << QJsonObject{{"time", "2026-03-18T" + time + "Z"}};
    app.http.Answer("GET .*/Me/Notifications", QJsonDocument(entries).toJson());
  };
  EXPECT_EQ(app.http.Count("/Me/Notifications"), 0);
  answer({"10:00:00.250", "09:00:00.000"});
  app.SignIn();
  EXPECT_EQ(TextOf(app, "New notifications"), "2");

  app.Tap("Menu");
  // Opening the menu stores the time of the newest entry, not that of the clock, written with
  // seven decimals: .250 becomes .2500000.
  EXPECT_EQ(Inject<IPreferences>()->GetString("LastShowedNotifsTime"), "2026-03-18T10:00:00.2500000Z");
  app.Start();
  EXPECT_EQ(TextOf(app, "New notifications"), "");

  // The stored time ends in .250, so the entry at .251 is a millisecond later and counts, while
  // the one at exactly .250 does not: the badge shows 1.
  answer({"10:00:00.251", "10:00:00.250"});
  app.platform.push.onMessage.Raise({RemoteNotification{"New like", "Ada liked your post"}, {}, false});
  app.Settle();
  EXPECT_EQ(TextOf(app, "New notifications"), "1");
  app.auth->Logout();
  app.Settle();
  EXPECT_EQ(TextOf(app, "New notifications"), "");
}

TEST(Home, NotificationsOnTheirWayAreNeitherAnEmptyInboxNorTheNextUsers) {
  MapApp app;
  app.http.Hold("GET .*/Me/Notifications");
  app.SignIn();
  app.Tap("Menu");
  app.Tap("Show or hide the menu");
  EXPECT_FALSE(app.Find("No notifications yet."));

  // The logout comes before the release, so the reply arrives when its user is gone and must not
  // fill a badge.
  app.auth->Logout();
  app.Settle();
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_EQ(TextOf(app, "New notifications"), "");
}

TEST(Home, TheCompassTurnsNorthAndTheChatsDotCountsDown) {
  MapApp app;
  // From 350 the short way to north is 10 degrees on through 360, not 350 degrees back. Part of
  // the way there the heading must therefore be above 350, and at the end it reads 0, not 360.
  app.map->SetHeading(350);
  EXPECT_EQ(RectTransform(app.Find("Needle")).Rotation(), 350);
  app.Tap("Turn north", 0.2);
  EXPECT_GT(app.map->Heading(), 350);
  app.Settle();
  EXPECT_EQ(app.map->Heading(), 0);

  auto* home = app.ui->FindOpenedPopup<HomePanel>("V3HomePanel");
  home->SetChatsNotificationDotVisible(1);
  EXPECT_TRUE(app.Sees("Unread dot"));
  home->UnreadChatOpenedFromWall();
  EXPECT_FALSE(app.Find("Unread dot"));
}

TEST(Home, OnlyARecommendedUpdateCanBeSkipped) {
  MapApp app({.start = false});
  // Raising the latest version alone gives a prompt that can be put off. Raising the supported
  // version too, as below, takes "Not now" away.
  AlterConfiguration(app, {{"androidLatestVersion", 4'000'000}});
  app.Start();
  app.Tap("Not now");
  EXPECT_EQ(app.Top(), "V3HomePanel");

  AlterConfiguration(app, {{"androidLatestVersion", 4'000'000},
                           {"androidSupportedVersion", 4'000'000},
                           {"androidStoreLink", "https://store.example/tirvo"}});
  app.Start();
  EXPECT_FALSE(app.Find("Not now"));
  app.Back();
  app.Tap(QPointF(540, 2000));
  app.Drag({540, 680}, {540, 20});
  app.Tap("Update now");
  EXPECT_EQ(app.Top(), "V2BuildNeedUpdatePopup");
  EXPECT_EQ(app.platform.device.openedUrls, QStringList{"https://store.example/tirvo"});
}

TEST(Home, TheGuestsLegendStaysUnderTheUpdatePrompt) {
  MapApp app({.start = false, .firstRun = true});
  AlterConfiguration(app, {{"androidLatestVersion", 4'000'000}, {"androidSupportedVersion", 4'000'000}});
  app.Start();
  app.Tap("Skip");
  EXPECT_TRUE(app.Sees("Time to update"));
  EXPECT_FALSE(app.Find("Close the legend"));
}

TEST(Home, UsesTheServersTileProviderAndRemembersIt) {
  MapApp app({.start = false});
  // Refused requests are still recorded, so the host can be read from the last one at zoom 17
  // without serving a picture.
  app.http.Refuse("^GET /\\d+/\\d+/\\d+.png");
  AlterConfiguration(app, {{"MapSource", 1}, {"MapWidth", 0}});
  app.Start();
  EXPECT_EQ(app.http.Last("/17/").url.host(), "tile.openstreetmap.org");
  EXPECT_TRUE(app.Sees("© OpenStreetMap contributors"));
  EXPECT_EQ(LocalStorage::Read<AppData>().LastMapWidth, 1024);

  app.http.Refuse("/Systems/Configuration");
  app.Start();
  EXPECT_EQ(app.map->Provider().mapType, "osm.mapnik");
}

TEST(CityBanner, NamesOnlyANewCityAfterAFarMove) {
  MapApp app;
  app.Step(2.5);
  // Puts the map north of the start, drags it a little and reads the banner. The text is taken
  // before the last 1.6 s, which let a banner go so that the next call does not read it again.
  const auto bannerAfterDragAt = [&](double kilometres, double zoom = 17) {
    app.map->SetPositionAndZoom(MapApp::North(kilometres * 1000), zoom);
    app.Drag({500, 2100}, {560, 2100}, 0.3, 1.6);
    const QString text = TextOf(app, "City banner");
    app.Step(1.6);
    return text;
  };
  app.http.Answer(MapApp::PINS, "[]");
  app.http.Answer("GET .*/Walls\\?", R"({"city": "<b>Elm", "country": "Utopia"})");
  // Nothing shows at 49 km, nor at 51 km at zoom 18. The third call is just 2 km beyond the first
  // and yet names the city, so a silent call must not move the point from which distance is
  // counted. The fourth goes 69 km further, but the city is still Elm.
  EXPECT_EQ(bannerAfterDragAt(49), "");
  EXPECT_EQ(bannerAfterDragAt(51, 18), "");
  EXPECT_TRUE(bannerAfterDragAt(51).startsWith("<b>Elm"));
  EXPECT_EQ(bannerAfterDragAt(120), "");

  app.ui->FindOpenedPopup<HomePanel>("V3HomePanel")->OnEvent(nullptr, "EventShowHighlights", {});
  app.http.Answer("GET .*/Walls\\?", R"({"city": "Oak", "country": "Utopia"})");
  WrldMapHelper::LocateTo(MapApp::North(300'000), 17);
  app.Step(2.2);
  EXPECT_TRUE(app.Sees("Oak"));
  EXPECT_FALSE(app.Find("City banner"));
}

TEST(CityBanner, AMillionLettersFromTheServerAreCutAndHoldNothingUp) {
  MapApp app;
  app.Step(2.5);
  app.http.Answer(MapApp::PINS, "[]");
  const QString country(1'000'000, 'x');
  app.http.Answer("GET .*/Walls\\?", QJsonDocument(QJsonObject{{"city", "Elm"}, {"country", country}}).toJson());
  QElapsedTimer clock;
  clock.start();
  WrldMapHelper::LocateTo(MapApp::North(300'000), 17);
  app.Step(2.2);
  EXPECT_TRUE(app.Sees("Elm"));
  // This takes about a second under the sanitizers; unbounded, the layout held the main thread for minutes.
  EXPECT_LT(clock.elapsed(), 60'000);
  // The city stays readable, while the label keeps fewer than 21,000 characters of a text with
  // over a million.
  EXPECT_LT(TextOf(app, "City banner").size(), 21'000);
}

TEST(Home, TheCalloutOverThePlusTakesThePlaceOfMyLocationWhileItShows) {
  MapApp app({.user = Town::MAYA});
  ToolTipBubble* tip = app.All<ToolTipBubble>().front();
  tip->Show({.title = "Harbour Lights week", .enabled = true, .calloutType = CalloutItemType::PlusIcon});
  app.Settle();
  EXPECT_TRUE(app.Sees("Harbour Lights week"));
  EXPECT_FALSE(app.Find("My location"));
  app.Tap("Dismiss the tip");
  app.Settle();
  EXPECT_FALSE(app.Find("Harbour Lights week"));
  EXPECT_TRUE(app.Sees("My location"));
}

TEST(Home, TheDockColoursAPressedButtonAndAPinLabelKeepsToHalfTheScreen) {
  MapApp app;
  QQuickItem* explore = app.Find("Explore");
  auto* caption = Objects::GetComponentsInChildren<Label>(explore).front();
  const QColor resting = Tint::Of(caption);
  app.Press(RectTransform(explore).ScreenRect().center());
  app.Step();
  EXPECT_NE(Tint::Of(caption), resting);
  app.Release();
  app.Step();
  EXPECT_EQ(Tint::Of(caption), resting);

  Label* label = app.All<Label>().Find([](const Label* each) { return each->Text() == "Alder Park"; });
  ASSERT_TRUE(label);
  EXPECT_EQ(label->width(), label->implicitWidth());
  label->SetText("Alder Park, by the old boathouse where the river bends twice");
  app.Step();
  // A short name takes the width it needs; a long one stops at 540, half of a screen 1080 units
  // wide.
  EXPECT_EQ(label->width(), 540);
}

TEST(Home, ExploresNewPostOpensTheComposerWhereAPostThatAComposerMadeDoesNot) {
  MapApp app;
  auto* home = dynamic_cast<ICustomEventListener*>(app.ui->FindOpenedPopup("V3HomePanel"));
  home->OnEvent(nullptr, PostEvents::CREATE_NEW_POST.name, WallNewPostArgs{});
  app.Settle();
  EXPECT_EQ(app.Top(), "V3HomePanel");
  app.Tap("Explore", 1);
  app.Tap("New post", 1);
  EXPECT_EQ(app.Top(), "Posts/V3CreatePostAtPositionPopUp");
}

TEST(Home, LocateMeWithoutAPositionSourceShowsItsToastAtOnceAndASilentSourceHoldsTheLoadingIconNoLongerThanItsProbe) {
  constexpr auto REFUSED = "Please change location access from settings to allow TIRVO to use your location";
  using enum ScriptedPositionSource::Answer;
  for (const bool hasSource : {false, true}) {
    SCOPED_TRACE(hasSource ? "a source that never answers" : "no source");
    MapApp app({.start = false});
    DesktopLocation::OpenSource none = [] { return nullptr; };
    app.platform.otherLocation =
        std::make_unique<DesktopLocation>(std::nullopt, hasSource ? ScriptedPositionSource::Opening({Nothing}) : none);
    app.Start();
    auto& location = dynamic_cast<DesktopLocation&>(*app.platform.otherLocation);
    location.Probe();
    // Without a source, the time for an answer runs out first, so the tap finds the probe over.
    // With the silent source the tap falls into the running probe and has to wait for it.
    if (!hasSource) app.Step(DesktopLocation::ANSWER_SECONDS);

    app.Tap("My location", 0);
    double blocked = 0;
    ASSERT_TRUE(app.StepUntil(
        [&] {
          // Adds one frame's length per look that finds the screen locked, so the sum is the time
          // under the loading icon until the toast. Looks without a lock add 0, which allows the
          // exact comparison below.
          blocked += app.ui->IsLockedUI() ? Driver::FRAME : 0;
          return app.Find(REFUSED);
        },
        2 * DesktopLocation::ANSWER_SECONDS));
    EXPECT_FALSE(app.ui->IsLockedUI());
    if (hasSource) {
      EXPECT_GT(blocked, 1);
      EXPECT_LE(blocked, DesktopLocation::ANSWER_SECONDS);
    } else {
      EXPECT_EQ(blocked, 0);
    }
  }
}
