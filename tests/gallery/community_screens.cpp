/*
 * Pictures the community screens, from creating and browsing one to its members, circles and
 * experiences. Most bodies get their community from AsMaya, which signs in first, and put it in
 * the record that opens the screen. The screens for members and circles are reached through
 * OpenMembers and OpenCircle, which build on each other. Bodies with several pictures name the
 * earlier ones themselves and leave the last to the gallery.
 */
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/ui_screens.h"
#include "gallery/gallery.h"
#include "support/sample_communities.h"

using namespace Constants;

namespace {

// Signs in on every call, so a body that has already done so can take further communities straight
// from Town::Community.
Ref<CommunityData> AsMaya(Harness& app, const QString& title = "Alder Runners") {
  app.SignIn();
  return Town::Community(app, title);
}

// Opens the list in edit mode, which the bodies that add people or change circles start from.
void OpenMembers(Harness& app, const QString& title = "Alder Runners") {
  app.Open(CommunityMembersArgs{.community = AsMaya(app, title), .editMode = true});
}

// The title is that of a circle. The community is always the default one of OpenMembers, so the
// circle must exist there.
void OpenCircle(Harness& app, const QString& title) {
  OpenMembers(app);
  app.Tap(title);
}

}  // namespace

SCREEN("V2CaptureOrLibrarySelectorPopup") { app.Open(CaptureOrLibrarySelectorArgs{.captureOrLibraryMenu = true}); }

SCREEN("Communities/Create/V3CommunityCreate") {
  app.Open(CommunityCreateArgs{});
  app.Fill("Name", "Harbour Swimmers");
  app.Shot("V3CommunityCreate-basics");
  app.Tap("Next");
  app.Tap("Training");
  app.Shot("V3CommunityCreate-types");
  app.Tap("Next");
}

SCREEN("Communities/Create/V3CommunityNewType") {
  // Takes the last of the community's experience types, so the sample must have at least one.
  app.Open(CommunityNewTypeScreenArgs{.type = AsMaya(app)->experienceTypes.back()});
}

SCREEN("Communities/Create/V3CommunityPostPrivacy") {
  app.Open(CommunityPostPrivacyScreenArgs{.community = AsMaya(app, "Harbour Photo Club")});
}

SCREEN("Communities/Browse/V3CommunityBrowseManage") { app.Open(CommunityBrowseManageArgs{.community = AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityDetailsManage") {
  app.Open(CommunityDetailsManageArgs{.community = AsMaya(app)});
}

SCREEN("Communities/Browse/V3CommunityExperienceManage") {
  app.Open(CommunityExperienceManageArgs{.community = AsMaya(app)});
}

SCREEN("Communities/Browse/V3CommunityPrivacyManage") {
  app.Open(CommunityPrivacyManageArgs{.community = AsMaya(app)});
}

SCREEN("Communities/Browse/V3CommunityDeleteConfirmation") {
  app.Open(CommunityDeleteConfirmationArgs{.community = AsMaya(app)});
}

SCREEN("Communities/Browse/V3CommunityNotifications") { app.Open(CommunityNotificationsArgs{AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityInviteMember") { app.Open(CommunityInviteMemberArgs{AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityMembers") { OpenMembers(app, "Harbour Photo Club"); }

SCREEN("Communities/Browse/V3CommunityMembersSearch") {
  OpenMembers(app);
  app.Tap("Add people");
  app.Fill("Search by name", "osc");
  // Gives the search time to bring its rows before Return is pressed and a person is tapped.
  app.Step(1.5);
  app.Key(Qt::Key_Return);
  app.Tap("@oscar");
  // Choosing a person leaves an entry in the history, which shows once the box is empty and tapped
  // again.
  app.Tap("Clear");
  app.Tap("Search by name");
  app.Shot("V3CommunityMembersSearch-history");
  // A new search replaces the history, so the last picture shows results.
  app.Fill("Search by name", "sof");
  app.Step(1.5);
}

SCREEN("Communities/Browse/V3CommunityManageMembers") {
  OpenCircle(app, "Everyone");
  app.Tap("Options");
}

SCREEN("Communities/Circles/V3CommunityCircleMembers") { OpenCircle(app, "Pacers"); }

SCREEN("Communities/Circles/V3CommunityCirclesManageMember") {
  OpenCircle(app, "Pacers");
  app.Tap("Options");
}

SCREEN("Communities/Circles/V3CommunityCircleAddMembers") {
  OpenMembers(app);
  app.Tap("New circle");
  // Two people are chosen and nothing is confirmed, so the picture shows the choice itself.
  app.Tap("@jonas");
  app.Tap("@kenji");
}

SCREEN("Communities/Circles/V3CommunityCircleEditDetails") {
  OpenCircle(app, "Pacers");
  app.Tap("Edit circle");
}

SCREEN("Communities/Circles/V3CommunityChooseCircles") {
  app.Open(CommunityChooseCirclesArgs{.community = AsMaya(app)});
}

SCREEN("Communities/Join/V3CommunityJoin") { app.Open(CommunityJoinArgs{AsMaya(app, "Green Thumbs")}); }

SCREEN("Communities/Join/V3CommunityJoinAccept") {
  // This community gives the hidden variant of the screen. It is closed before the second one
  // opens, which would otherwise lie on top of it.
  app.Open(CommunityAcceptJoinArgs{AsMaya(app, "Midnight Readers")});
  app.Shot("V3CommunityJoinAccept-hidden");
  app.Back();
  app.Open(CommunityAcceptJoinArgs{Town::Community(app, "Harbour Photo Club")});
}

SCREEN("Communities/Experiences/V3CommunityExperienceRSVPPopup") {
  app.Open(CommunityExperienceRSVPArgs{PostStatus::Interested});
}

SCREEN("Communities/Experiences/V3CommunityExperienceActionsPopup") {
  // An empty post will do here, as only the menu of actions is pictured.
  app.Open(CommunityExperienceActionsArgs{.experience = MakeRef<PostData>(), .community = AsMaya(app)});
}

SCREEN("Communities/Experiences/Attendees/V3CommunityExperienceAttendeesPopup") {
  const auto community = AsMaya(app);
  // Uses the last experience of the community, so there must be at least one.
  app.Open(CommunityExperienceAttendeesArgs{community, Town::ExperiencesOf(app, community).back()});
}

SCREEN("Communities/Browse/V3CommunityBrowse") {
  for (const QString title : {"Green Thumbs", "Supper Club"}) {
    app.Open(CommunityBrowseArgs{.community = AsMaya(app, title)});
    // Names the picture after the first word of the title: "Green Thumbs" gives
    // V3CommunityBrowse-Green and "Supper Club" gives V3CommunityBrowse-Supper.
    app.Shot("V3CommunityBrowse-" + title.section(' ', 0, 0));
    app.Back();
  }
  app.Open(CommunityBrowseArgs{.community = AsMaya(app)});
  app.Tap("Long run");
  app.Shot("V3CommunityBrowse-type");
  app.Tap("Wall");
  app.Shot("V3CommunityBrowse-wall");
  // Leaves the wall and lifts the choice of "Long run", so the last picture shows experiences of
  // all types.
  app.Tap("Experiences");
  app.Tap("All");
}

SCREEN("Communities/V3CommunityUserMenu") {
  app.SignIn();
  app.Open("Communities/V3CommunityUserMenu");
  app.Settle();
}
