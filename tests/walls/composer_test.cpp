/*
 * Runs the composer and the drop screen from choosing a place to the finished post, and checks the
 * body and query of the request as well as the screen that ends up on top. The place is whatever
 * map position lies under a pin fixed on the screen, so moving the map changes the place, and
 * helpers convert that position for comparison. Later cases cover chats, dated experiences, long
 * strips of chips and events. Where a setback is tested, requests are held or refused before the
 * tap that triggers them.
 */
#include "core/helpers/text_helper.h"
#include "core/map/wrld_map_helper.h"
#include "engine/engine.h"
#include "engine/widgets/label.h"
#include "map/kit/map_view.h"
#include "map/pins/building_picker.h"
#include "posts/attachments/attachment_carousel.h"
#include "support/chats.h"
#include "support/composing.h"
#include "support/people.h"
#include "ui/layout/snap_wheel.h"
#include "walls/composer/token_input.h"
#include "walls/picker/drop_pin.h"
#include "walls/picker/post_kind_chips.h"

namespace {

using namespace Composing;

const QString SEND = "POST .*/Walls/.*/Posts";

// Takes the last input found, so a composer must be open when this is called.
TokenInput* Input(Harness& app) { return app.All<TokenInput>().back(); }

void AddFromLibrary(Harness& app, const QString& kind) {
  app.Tap("Library");
  app.Tap(kind, 1);
}

// Gives the position in the form of the request's "point" parameter, so the two can be compared as
// plain strings.
QString PointUnderPin() { return Inject<MapView>()->PositionAt(DropPin::ScreenPoint()).ToParameter(); }

double MetresFromPin(LatLong place) {
  return WrldMapHelper::GetDistance(Inject<MapView>()->PositionAt(DropPin::ScreenPoint()), place);
}

void MoveMap(Harness& app) { app.Drag({500, 1500}, {700, 1300}, 0.5, 2); }

TEST(Composer, SendsTextHashtagAndPhotosAndOpensTheFeed) {
  Harness app({.user = Town::MAYA});
  OpenAtCafe(app);
  // An empty post cannot be sent. Photos alone are enough to enable the button, as the check after
  // the gallery shows, before any text is written.
  EXPECT_FALSE(app.Find("Post")->isEnabled());
  Chats::FillGallery(app, {Qt::red, Qt::blue, Qt::green});
  AddFromLibrary(app, "PHOTO");
  EXPECT_TRUE(app.Find("Post")->isEnabled());
  app.Step(1);
  // The photos show in the order picked, from the first.
  const auto* carousel = Objects::GetComponentsInChildren<AttachmentCarousel>(app.ui->CurrentPopup()->Item())[0];
  ASSERT_TRUE(carousel->CurrentView());
  // The pictures are plain colours, so a single corner pixel tells which one is showing. The
  // limits accept a nearly red pixel and still rule out blue and green.
  const QColor shown = carousel->CurrentView()->GetPreview().pixelColor(0, 0);
  EXPECT_TRUE(shown.red() > 240 && shown.green() < 16 && shown.blue() < 16) << qPrintable(shown.name());
  app.Fill(INPUT, "Buns <3");
  app.Tap("#coffee");
  app.Tap("Post", 2);

  const QJsonObject body = app.http.Last(SEND).Json();
  // The bare "<" has to arrive as typed while the tapped hashtag becomes a link, with one space
  // put between them.
  EXPECT_EQ(body["text"].toString(),
            "Buns <3 " + TextHelper::TextToHyperlinkFormat("#coffee", "#coffee", "#F2762E", false));
  EXPECT_EQ(body["attchmentIds"].toArray().size(), 3);
  // The same number is expected further down when the Food chip is picked on the drop screen.
  EXPECT_EQ(body["category"].toInt(), 4);
  EXPECT_FALSE(app.IsOpen(COMPOSER));
  EXPECT_EQ(app.Top(), Constants::POPUP_FEED_VIEW);
}

TEST(Composer, MentionsAreLinksThatAreDeletedWhole) {
  Harness app({.user = Town::MAYA});
  const auto priya = Person(app, "priya");
  OpenAtCafe(app);
  // Picking the suggestion replaces the unfinished "@pr" with the whole link and adds a space,
  // ready for the next word.
  app.Fill(INPUT, "Hi @pr");
  app.Tap(priya->name);
  const QString mention = TextHelper::TextToHyperlinkFormat(priya->id, "@priya", {}, true);
  EXPECT_EQ(Input(app)->RichText(), "Hi " + mention + " ");

  Input(app)->SetCaretPosition(0);
  app.Type("<b>");
  // Typed markup must stay text: the rich text may not begin with a real "<b>" tag, and the
  // mention behind it must be untouched.
  EXPECT_TRUE(Input(app)->RichText().endsWith("Hi " + mention + " "));
  EXPECT_FALSE(Input(app)->RichText().startsWith("<b>"));

  Input(app)->SetRichText("Hi " + mention);
  EXPECT_EQ(Input(app)->RichText(), "Hi " + mention);
  // One key press removes the mention as a unit: "Hi @priya" becomes "Hi " and not "Hi @priy".
  app.Key(Qt::Key_Backspace);
  EXPECT_EQ(Input(app)->RichText(), "Hi ");
}

TEST(Composer, SetbacksLeaveTheTextInPlace) {
  Harness app({.user = Town::MAYA});
  OpenAtCafe(app);
  app.Fill(INPUT, "Still here");

  QFile video(QDir(app.DataDir()).filePath("huge.mp4"));
  ASSERT_TRUE(video.open(QFile::WriteOnly) && video.resize(101'000'000));
  app.platform.gallery.videos = {video.fileName()};
  AddFromLibrary(app, "VIDEO");
  EXPECT_TRUE(app.Sees("File size is too large"));

  // The held request is still under way when Cancel is tapped. A cancel must not be reported as a
  // failure, and this has to be checked before the refusal below, which brings up that very
  // message.
  app.http.Hold(SEND, 1);
  app.Tap("Post");
  app.Tap("Cancel");
  EXPECT_FALSE(app.Find("Cannot send post for this wall"));

  app.http.Refuse(SEND, 500, 1);
  app.Tap("Post");
  EXPECT_TRUE(app.SeesSoon("Cannot send post for this wall"));

  app.http.Refuse("POST .*/Attachments");
  Chats::FillGallery(app, {Qt::red});
  AddFromLibrary(app, "PHOTO");
  app.Tap("Post");
  EXPECT_TRUE(app.SeesSoon("Something went wrong, please try again"));
  // The two are the cancelled request and the refused one. The third tap on Post stops at the
  // failed upload, so no post without its photo is sent.
  EXPECT_EQ(app.http.Count(SEND), 2);
  EXPECT_EQ(Input(app)->Text(), "Still here");
}

TEST(DropScreen, PostGoesToThePointConfirmedLast) {
  Harness app({.user = Town::MAYA});
  app.Tap("New post", 1.5);
  app.Tap("Food");
  app.Tap("Continue");
  app.Fill(INPUT, "Picnic");
  app.Tap("Change place");
  const QString first = PointUnderPin();
  MoveMap(app);
  const QString point = PointUnderPin();
  // Guards the test itself: if the drag had not moved the map, the old and the new point would be
  // equal and the check on the request would prove nothing.
  ASSERT_NE(point, first);
  app.Tap("Continue");
  app.Tap("Post", 2);

  EXPECT_EQ(app.http.Last(SEND).Query("point"), point);
  EXPECT_EQ(app.http.Last(SEND).Json()["category"].toInt(), 4);
  EXPECT_FALSE(app.IsOpen(DROP_SCREEN));
  EXPECT_EQ(app.Top(), Constants::POPUP_FEED_VIEW);

  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  app.Step(3);
  // The map has not been moved since the place was confirmed, so the new pin must stand where the
  // drop pin pointed. Less than two pixels of horizontal and vertical offset together are allowed
  // for rounding.
  EXPECT_TRUE(app.FindAll("Pin").Any(
      [&](QQuickItem* pin) { return (app.PointOf(pin) - DropPin::ScreenPoint()).manhattanLength() < 2; }));
}

TEST(DropScreen, APostFromAnywhereCountsOnceOnTheOwnProfile) {
  // From the map's plus, from the wall's composer and from the wall's own line.
  const std::vector<std::function<void(Harness&)>> ways = {
      [](Harness& app) {
        app.Tap("New post", 1.5);
        app.Tap("Continue");
        app.Fill(INPUT, "From the map");
        app.Tap("Post", 2);
      },
      [](Harness& app) {
        app.Open(WallPanelArgs{.wallId = Town::WallId("Corner Cup")});
        app.Tap("New post");
        app.Fill(INPUT, "From the wall's composer");
        app.Tap("Post", 2);
      },
      [](Harness& app) {
        app.Open(WallPanelArgs{.wallId = Town::WallId("Corner Cup")});
        app.Fill("Write on this wall", "From the wall");
        app.Tap("Send", 2);
      },
  };
  for (size_t way = 0; way < ways.size(); ++way) {
    SCOPED_TRACE(way);
    // A new app for each way keeps the posts of one way out of the count of the next.
    Harness app({.user = Town::MAYA});
    ways[way](app);
    app.ui->CloseAllOpenedPopupsExceptHome(true, true);
    QObject* profile = app.Open("V2UserProfile");
    // The expected number comes from the server, so a post that the profile adds twice, or misses,
    // makes the label differ.
    const int posts = app.server.Call(Town::MAYA, "GET /v1/Users/" + app.profile->UserInfo()->id)["totalPosts"].toInt();
    EXPECT_EQ(qobject_cast<Label*>(profile->property("postCount").value<QObject*>())->Text(), QString::number(posts));
  }
}

TEST(DropScreen, FoundAndLocatedPlacesArriveUnderThePin) {
  Harness app({.user = Town::MAYA});
  const auto lighthouse =
      app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + Town::WallId("Gull Point Lighthouse"))
          ->indicatorPosition->ToLatLong();
  app.Tap("New post", 1.5);
  // With the map turned, an offset worked out as if north were up would miss the target.
  Inject<MapView>()->SetHeading(40);
  app.Tap("Search places");
  app.Fill("Search for", "lighthouse");
  app.Step(1.3);
  app.Tap("Gull Point Lighthouse", 4);
  EXPECT_LT(MetresFromPin(lighthouse), 0.5);

  // A thousandth of a degree of latitude is about 111 metres, far beyond the half metre allowed,
  // so a map that stayed at the lighthouse fails the check.
  const LatLong here(lighthouse.GetLatitude() + 0.001, lighthouse.GetLongitude());
  app.platform.location.position = GeoPoint{here.GetLatitude(), here.GetLongitude()};
  app.Tap("My location", 5);
  EXPECT_LT(MetresFromPin(here), 0.5);

  // The swipes run along the row of chips, whose height is taken from the Food chip, to bring
  // Community into reach.
  const double chips = app.PointOf(app.Find("Food")).y();
  for (int swipe = 0; swipe < 2; ++swipe) app.Drag({1000, chips}, {100, chips});
  app.Tap("Community");
  app.Tap("Continue", 1);
  app.Back(2);
  EXPECT_LT(MetresFromPin(here), 0.5) << "back from founding a community";

  app.Back(2);
  app.Tap("My location", 5);
  // Measured from the map's own position this time, not from the pin: with the drop screen closed,
  // the place must be centred as the home screen does it.
  EXPECT_LT(WrldMapHelper::GetDistance(Inject<MapView>()->Position(), here), 0.5) << "the home screen centres again";
}

TEST(DropScreen, TheAddressLineAndContinueDescribeOnePoint) {
  Harness app({.user = Town::MAYA});
  QObject* screen = app.Open(DROP_SCREEN);
  auto* line = qobject_cast<Label*>(screen->property("addressText").value<QObject*>());
  auto* button = qobject_cast<QQuickItem*>(screen->property("createPostButton").value<QObject*>());
  app.Tap("Search places");
  app.Fill("Search for", "Corner Cup");
  app.Step(1.3);
  // No waiting after this tap, because the frames during the move are what the loop below
  // observes.
  app.Tap("Corner Cup", 0);
  QMap<QString, QString> lineByPoint;
  for (int frame = 0; frame < 150; ++frame) {
    app.Step();
    // Only frames in which Continue can be tapped matter, since then the address on show is what
    // the user agrees to. A point seen in several frames keeps its last text.
    if (button->isEnabled()) lineByPoint.insert(PointUnderPin(), line->Text());
  }
  // Without this, a button that was never enabled would leave the loop below with nothing to
  // compare and the test would pass.
  ASSERT_FALSE(lineByPoint.isEmpty());
  for (const auto& [point, text] : lineByPoint.asKeyValueRange()) {
    EXPECT_EQ(app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls?point=" + point)->address, text)
        << point.toStdString();
  }
  EXPECT_EQ(line->Text(),
            app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + Town::WallId("Corner Cup"))->address);
  app.Tap("Continue", 1);
  // The escaped question mark limits the match to lookups by query; a request for one wall by its
  // id has a slash there.
  EXPECT_EQ(app.http.Last("GET .*/Walls\\?").Query("point"), PointUnderPin());
}

TEST(DropScreen, AbortedLookupIsNoFailureAndAGuestSendsNothing) {
  Harness app;
  app.http.Hold("GET .*/Walls\\?");
  app.Open(DROP_SCREEN);
  // Moving the map makes the lookup begun on opening out of date. Dropping it must leave the
  // screen loading, with Continue disabled, rather than showing an error.
  MoveMap(app);
  EXPECT_TRUE(app.Sees("Loading..."));
  EXPECT_FALSE(app.Find("Continue")->isEnabled());
  app.http.ReleaseHeld();
  app.Settle();

  // Clears the earlier lookups from the record, so a count of zero speaks for the tap on Continue
  // alone.
  app.http.ForgetSent();
  app.Tap("Continue");
  EXPECT_EQ(app.http.Count("/Walls"), 0);
  EXPECT_FALSE(app.IsOpen(COMPOSER));

  app.ui->ClosePopup(DROP_SCREEN, true);
  app.Settle();
  // Clicks on buildings have to work again once the drop screen is closed.
  EXPECT_TRUE(Inject<BuildingPicker>()->AreHooksEnabled() && Inject<BuildingPicker>()->AllowClick);
}

TEST(DropScreen, ChatPinOpensItsChatWithAPictureOfThePlace) {
  Harness app({.user = Town::MAYA});
  const auto mate = app.profile->Friends().front();
  app.Open(CreatePostAtPositionArgs{.creatingChat = true});
  app.Settle();
  app.Tap(mate->name);
  app.Tap("My friends", 1);
  app.Tap("Done", 1);
  app.Tap("Create chat");

  ASSERT_TRUE(app.StepUntil([&] { return !app.IsOpen(DROP_SCREEN); }));
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_CONVERSATION_WALL);
  // The list names just the chosen friend; the user who creates the chat is not in it.
  EXPECT_EQ(app.http.Last("POST .*/Conversations").Json()["users"].toArray(), QJsonArray{mate->id});
  EXPECT_EQ(app.http.Count("POST .*/Attachments"), 1);
}

TEST(DropScreen, AdminDropsAnExperienceWithADateAndCircles) {
  Harness app({.user = Town::MAYA});
  const auto type = DropExperience(app);
  app.Tap("Continue");
  app.Tap("Set time & date");
  const auto wheels = app.All<SnapWheel>();
  const List<int> choice{30, 1, 2028 - 1970, 18, 30};
  // The year is set first, then day, month, hour and minute. Index 58 is 1970 + 58 = 2028 and
  // index 30 is the 31st; choosing February afterwards has to pull the day back to the 29th, the
  // last one in a leap year. In another order the day might be cut to a different limit.
  for (int i : {2, 0, 1, 3, 4}) wheels[i]->Select(choice[i]);
  app.Tap("Done");
  app.Tap("Change visibility");
  app.Tap("Specific circles");
  app.Tap("Pacers");
  app.Tap("Done");
  app.Tap("Save");
  app.Fill(INPUT, "Leap day run");
  app.Tap("Post", 2);

  const QJsonObject body = app.http.Last(SEND).Json();
  EXPECT_THAT(body["experienceDateTime"].toString().toStdString(), testing::StartsWith("2028-02-29T18:30:00"));
  EXPECT_EQ(body["experienceTypeId"].toString(), type->communityExperienceTypeId);
  EXPECT_EQ(body["category"].toInt(), 128);
  EXPECT_EQ(body["visibility"].toInt(), 3);
  // The visibility number alone does not say who may see the post, so the chosen circles must
  // travel with it.
  EXPECT_FALSE(body["visibilityCircles"].toArray().isEmpty());
  EXPECT_EQ(app.Top(), Constants::POPUP_FEED_VIEW);
}

TEST(DropScreen, MakesTheChipsOfACommunityWithManyTypesAsTheStripReachesThem) {
  Harness app({.user = Town::MAYA});
  auto mine = app.server.Get<List<Ref<CommunityData>>>(Town::MAYA, "/v1/Me/Communities");
  const auto runners = mine.Find([](const auto& community) { return community->title == "Alder Runners"; });
  // Copied by value, so the records made from it in the loop are separate and can have their own
  // id and title.
  const ExperienceTypeData model = *runners->experienceTypes.Find([](const auto& type) { return !type->isDefault; });
  for (int i = 0; i < 1000; ++i) {
    auto type = MakeRef(model);
    type->communityExperienceTypeId = QString("type-%1").arg(i);
    type->title = QString("Type %1").arg(i);
    runners->experienceTypes.push_back(type);
  }
  // The app gets the enlarged list in place of the server's own answer, so this must be set before
  // the drop screen opens.
  app.http.Answer("GET .*/Me/Communities", Json::Write(mine, JsonWriter::General).toUtf8());
  const auto madeChips = [] {
    return Objects::GetComponentsInChildren<WallPostCategoryToggle>(Engine::Current().Canvas()).Count();
  };
  const auto chosen = [&] { return app.All<PostKindChips>().back()->Selected()->experienceTypeData; };

  app.Open(DROP_SCREEN);
  app.Settle();
  // The chips present before the community is chosen are subtracted from the later counts.
  const int general = madeChips();
  app.Tap("Alder Runners", 1);
  const int shown = madeChips() - general;
  EXPECT_GT(shown, 2);
  // More than a thousand types exist, yet fewer than forty chips may be made at first. Dragging
  // adds some, but the total stays below eighty.
  EXPECT_LT(shown, 40);
  EXPECT_EQ(chosen()->communityExperienceTypeId, runners->experienceTypes.front()->communityExperienceTypeId);
  const QPointF chip = app.PointOf(app.Find("Morning run"));
  for (int drag = 0; drag < 3; ++drag) app.Drag(chip, chip - QPointF(600, 0), 0.2, 0.3);
  EXPECT_GT(madeChips() - general, shown);
  EXPECT_LT(madeChips() - general, 80);
  // Searches downwards from 79 for the highest numbered chip that can be found and ends at -1 if
  // there is none. Reaching at least 10 shows that the strip really moved on.
  int inView = 80;
  while (--inView >= 0 && !app.Find(QString("Type %1").arg(inView))) continue;
  ASSERT_GE(inView, 10);
  app.Tap(QString("Type %1").arg(inView));
  EXPECT_EQ(chosen()->title, QString("Type %1").arg(inView));
  app.Back(1);

  // Opened for the last type, the chips reach that far and it is chosen.
  app.Open(CreatePostAtPositionArgs{.community = runners, .experienceType = runners->experienceTypes.back()});
  app.Settle();
  EXPECT_EQ(chosen()->communityExperienceTypeId, "type-999");
  EXPECT_TRUE(app.SeesSoon("Type 999"));
}

TEST(DropScreen, AnnouncesAnEventOnlyUntilItsEnd) {
  Harness app({.user = Town::MAYA});
  for (const int hoursLeft : {5, -1}) {
    AnnounceEvent(app, hoursLeft);
    app.Open(DROP_SCREEN);
    // One expectation covers both passes: with 5 hours left the event must be found, and with -1
    // it has ended and must be gone, including what the first pass showed.
    EXPECT_EQ(app.Find("Harbour Lights week") != nullptr, hoursLeft > 0);
    app.Back(1);
  }
}

}  // namespace
