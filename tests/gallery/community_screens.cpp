#include "core/helpers/popup_paths.h"
#include "gallery/gallery.h"
#include "support/sample_communities.h"

using namespace Constants;

namespace {

Ref<CommunityData> AsMaya(Harness& app, const QString& title = "Alder Runners") {
  app.SignIn();
  return Town::Community(app, title);
}

void OpenMembers(Harness& app, const QString& title = "Alder Runners") {
  app.Open(POPUP_COMMUNITIES_MEMBERS, {AsMaya(app, title), nullptr, true});
}

void OpenCircle(Harness& app, const QString& title) {
  OpenMembers(app);
  app.Tap(title);
}

}  // namespace

SCREEN("V2CaptureOrLibrarySelectorPopup") { app.Open(POPUP_NAME_CAPTURE_OR_LIBRARY_SELECTOR_V2, {true}); }

SCREEN("Communities/Create/V3CommunityCreate") {
  app.Open(POPUP_COMMUNITIES_CREATE);
  app.Fill("Name", "Harbour Swimmers");
  app.Shot("V3CommunityCreate-basics");
  app.Tap("Next");
  app.Tap("Training");
  app.Shot("V3CommunityCreate-types");
  app.Tap("Next");
}

SCREEN("Communities/Create/V3CommunityNewType") {
  app.Open(POPUP_COMMUNITIES_CREATE_NEW_TYPE, {nullptr, AsMaya(app)->experienceTypes.back()});
}

SCREEN("Communities/Create/V3CommunityPostPrivacy") {
  app.Open(POPUP_COMMUNITIES_CHANGE_PRIVACY, {nullptr, AsMaya(app, "Harbour Photo Club")});
}

SCREEN("Communities/Browse/V3CommunityBrowseManage") { app.Open(POPUP_COMMUNITIES_BROWSE_MANAGE, {AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityDetailsManage") { app.Open(POPUP_COMMUNITIES_MANAGE_DETAILS, {AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityExperienceManage") {
  app.Open(POPUP_COMMUNITIES_MANAGE_EXPERIENCE, {AsMaya(app)});
}

SCREEN("Communities/Browse/V3CommunityPrivacyManage") { app.Open(POPUP_COMMUNITIES_MANAGE_PRIVACY, {AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityDeleteConfirmation") {
  app.Open(POPUP_COMMUNITIES_DELETE_CONFIRMATION, {AsMaya(app)});
}

SCREEN("Communities/Browse/V3CommunityNotifications") { app.Open(POPUP_COMMUNITIES_NOTIFICATIONS, {AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityInviteMember") { app.Open(POPUP_COMMUNITIES_INVITE_MEMBERS, {AsMaya(app)}); }

SCREEN("Communities/Browse/V3CommunityMembers") { OpenMembers(app, "Harbour Photo Club"); }

SCREEN("Communities/Browse/V3CommunityMembersSearch") {
  OpenMembers(app);
  app.Tap("Add people");
  app.Fill("Search by name", "osc");
  app.Step(1.5);
  app.Key(Qt::Key_Return);
  app.Tap("@oscar");
  app.Tap("Clear");
  app.Tap("Search by name");
  app.Shot("V3CommunityMembersSearch-history");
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
  app.Tap("@jonas");
  app.Tap("@kenji");
}

SCREEN("Communities/Circles/V3CommunityCircleEditDetails") {
  OpenCircle(app, "Pacers");
  app.Tap("Edit circle");
}

SCREEN("Communities/Circles/V3CommunityChooseCircles") { app.Open(POPUP_COMMUNITIES_CHOOSE_CIRCLE, {AsMaya(app)}); }

SCREEN("Communities/Join/V3CommunityJoin") { app.Open(POPUP_COMMUNITIES_JOIN, {AsMaya(app, "Green Thumbs")}); }

SCREEN("Communities/Join/V3CommunityJoinAccept") {
  app.Open(POPUP_COMMUNITIES_ACCEPT_JOIN, {AsMaya(app, "Midnight Readers")});
  app.Shot("V3CommunityJoinAccept-hidden");
  app.Back();
  app.Open(POPUP_COMMUNITIES_ACCEPT_JOIN, {Town::Community(app, "Harbour Photo Club")});
}

SCREEN("Communities/Experiences/V3CommunityExperienceRSVPPopup") {
  app.Open(POPUP_COMMUNITIES_EXPERIENCE_RSVP, {PostStatus::Interested});
}

SCREEN("Communities/Experiences/V3CommunityExperienceActionsPopup") {
  app.Open(POPUP_COMMUNITIES_EXPERIENCE_ACTIONS, {nullptr, MakeRef<PostData>(), AsMaya(app)});
}

SCREEN("Communities/Experiences/Attendees/V3CommunityExperienceAttendeesPopup") {
  const auto community = AsMaya(app);
  app.Open(POPUP_COMMUNITIES_EXPERIENCE_ATTENDEES, {community, Town::ExperiencesOf(app, community).back()});
}

SCREEN("Communities/Browse/V3CommunityBrowse") {
  for (const QString title : {"Green Thumbs", "Supper Club"}) {
    app.Open(POPUP_COMMUNITIES_BROWSE, {AsMaya(app, title)});
    app.Shot("V3CommunityBrowse-" + title.section(' ', 0, 0));
    app.Back();
  }
  app.Open(POPUP_COMMUNITIES_BROWSE, {AsMaya(app)});
  app.Tap("Long run");
  app.Shot("V3CommunityBrowse-type");
  app.Tap("Wall");
  app.Shot("V3CommunityBrowse-wall");
  app.Tap("Experiences");
  app.Tap("All");
}

SCREEN("Communities/V3CommunityUserMenu") {
  app.SignIn();
  app.Open("Communities/V3CommunityUserMenu");
  app.Settle();
}
