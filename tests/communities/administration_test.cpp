/*
 * Checks the screens an admin uses to create, edit and delete a community, mostly by letting a
 * request fail once and then trying again. The tests compare three views of the result: the
 * requests sent, the events the opener heard and the record as it stands afterwards. The last test
 * covers the pairing of each screen with the argument record it accepts.
 */
#include "communities/community_test.h"

using namespace Constants;
using CommunityAdministration = CommunityTest;

TEST_F(CommunityAdministration, CreatesOneCommunityEvenIfItsPictureFailsAtFirst) {
  QImage photo(64, 64, QImage::Format_RGB32);
  photo.fill(Qt::red);
  app.platform.gallery.images = {app.DataDir() + "/photo.png"};
  photo.save(app.platform.gallery.images[0]);

  app.Open(CommunityCreateArgs{.listener = &opener, .position = LatLongAltitude(40.74835, -73.98564, 17)});
  app.Tap("Next");
  EXPECT_TRUE(app.Sees("Title cannot be empty"));
  app.Step(5);
  app.Fill("Name", "Swimmers");
  // The picture is refused once, after the community itself was created. The second Create must
  // reuse that community, so the POST count below stays at one while the image still ends up set.
  app.http.Refuse("POST .*/Image", 500, 1);
  TapAll({"Change picture", "LIBRARY", "Colour 1E9E62", "Next", "Training", "Match", "Next", "Public", "Create"});
  EXPECT_TRUE(app.Sees("Server returned error"));
  app.Step(5);
  app.Tap("Create");

  EXPECT_EQ(app.http.Count("POST /v1/Communities$"), 1);
  // The position is sent with three decimals: 40.74835 becomes 40.748.
  EXPECT_EQ(app.http.Last("POST /v1/Communities$").Json()["geoPoint"].toObject()["latitude"], 40.748);
  EXPECT_EQ(opener.events, QStringList({CommunityEvents::DONE, CommunityEvents::BACK}));
  const auto created = Town::Community(app, "Swimmers");
  EXPECT_EQ(created->color, "1E9E62");
  EXPECT_EQ(created->privacy, CommunityPrivacy::Public);
  EXPECT_EQ(created->experienceTypes.Count(), 3);
  EXPECT_FALSE(created->image.isEmpty());
}

TEST_F(CommunityAdministration, AddsEditsAndDeletesTypes) {
  const auto community = OpenHome("Alder Runners");
  TapAll({"Manage community", "Experience types", "Social"});
  // This edit is saved on the type's own screen, but Back leaves the list without its Save, so the
  // name must not reach the community.
  app.Fill("Type name", "Abandoned");
  app.Tap("Save type");
  app.Back();

  // Social is deleted, Long run is renamed, and an added Training becomes Drills. With Morning run
  // untouched that makes three types; a second Training is the fourth, so Match is turned down.
  TapAll({"Experience types", "Social", "Delete type", "Delete", "Long run"});
  app.Fill("Type name", "Very long run");
  TapAll({"Save type", "Training", "Training"});
  app.Fill("Type name", "Drills");
  TapAll({"Save type", "Add experience type"});
  app.Fill("Type name", "Training");
  TapAll({"Save type", "Match"});
  EXPECT_TRUE(app.Sees("You can only add a maximum of 4 experiences"));
  app.Step(5);
  app.Tap("Save");

  QStringList titles;
  for (const auto& type : community->experienceTypes) {
    // Default types are left out, so the list compares just the four that the limit speaks of.
    if (!type->isDefault) titles << type->title;
  }
  // Sorting keeps the check independent of the order in which the community holds its types.
  titles.sort();
  EXPECT_EQ(titles, QStringList({"Drills", "Morning run", "Training", "Very long run"}));
}

TEST_F(CommunityAdministration, KeepsTheRecordAfterAFailedSaveAndDeletesOnTheWord) {
  const auto community = OpenHome("Alder Runners");
  // The closing $ limits the refusal to the community's own path, so requests to longer paths
  // below it don't use it up.
  app.http.Refuse("POST " + Town::PathOf(community) + "$", 500, 1);
  TapAll({"Manage community", "Privacy", "Hidden", "Save"});
  EXPECT_TRUE(app.Sees("Server returned error"));
  // A refused save must not leave the chosen value in the record the other screens read.
  EXPECT_EQ(community->privacy, CommunityPrivacy::Public);
  app.Step(5);
  TapAll({"Private", "Save", "Edit details"});
  app.Fill("Name", "Alder Joggers");
  app.Tap("Save");
  // Finding the record under its new name with the new privacy shows that the second save kept
  // what the first had changed.
  EXPECT_EQ(Town::Community(app, "Alder Joggers")->privacy, CommunityPrivacy::Private);

  app.Tap("Delete community");
  // The word must match in case too: with "delete" neither the button nor Return may send a
  // request.
  app.Fill("Type DELETE to confirm", "delete");
  app.Tap("Delete for good");
  app.Key(Qt::Key_Return);
  EXPECT_EQ(app.http.Count("^DELETE"), 0);
  app.Fill("Type DELETE to confirm", "DELETE");
  app.Key(Qt::Key_Return);
  app.Settle();
  EXPECT_FALSE(Town::Community(app, "Alder Joggers"));
  EXPECT_FALSE(app.IsOpen(POPUP_COMMUNITIES_BROWSE));
}

// Screens whose records have the same fields each take only their own, which names them.
TEST_F(CommunityAdministration, ScreensOfAlikeRecordsTakeOnlyTheirOwn) {
  const auto community = Town::Community(app, "Alder Runners");
  const std::pair<const char*, Args> mixups[] = {
      {POPUP_COMMUNITIES_MANAGE_PRIVACY, Args::Of(CommunityDetailsManageArgs{.community = community})},
      {POPUP_COMMUNITIES_DELETE_CONFIRMATION, Args::Of(CommunityExperienceManageArgs{.community = community})},
      {POPUP_COMMUNITIES_JOIN, Args::Of(CommunityAcceptJoinArgs{community})},
  };
  for (const auto& [id, args] : mixups) {
    // A wrong record must throw before the popup counts as open. The matching record below shows
    // that the screen itself can be opened.
    EXPECT_THROW(app.ui->ShowPopup(id, false, args), std::logic_error) << id;
    EXPECT_FALSE(app.IsOpen(id)) << id;
  }
  app.Open(CommunityPrivacyManageArgs{.community = community});
  EXPECT_TRUE(app.IsOpen(POPUP_COMMUNITIES_MANAGE_PRIVACY));
}
