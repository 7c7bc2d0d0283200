/*
 * Stages the highlight popups, from the empty and tutorial states to one member's journey. Bodies
 * that show personal data sign in as Maya before they open the popup.
 */
#include "core/helpers/popup_paths.h"
#include "core/screens/records/feed_screens.h"
#include "gallery/gallery.h"
#include "support/town_feed.h"

SCREEN("V2Highlights") {
  app.SignIn(Town::MAYA);
  app.Open(Constants::POPUP_NAME_HIGHLIGHTS);
  app.Step(3.5);
}

SCREEN("V2HighlightsEmpty") { app.Open(Constants::POPUP_NAME_HIGHLIGHTS_EMPTY); }

SCREEN("V2HighlightsTutorial") { app.Open(Constants::POPUP_NAME_HIGHLIGHTS_TUTORIAL); }

SCREEN("V2HighlightsExplore") {
  app.SignIn(Town::MAYA);
  app.Open(HighlightExploreArgs{nullptr, Delivery(PostsOf(app, "Corner Cup")), "Corner Cup"});
  // Closed before the first shot, so that the tutorial cannot cover the explore popup.
  app.ui->ClosePopup(Constants::POPUP_NAME_HIGHLIGHTS_TUTORIAL);
  app.Settle();
  app.Shot("V2HighlightsExplore-collapsed");
  app.Tap("Comments", 1);
}

SCREEN("V2HighlightsUserJourney") {
  app.SignIn(Town::MAYA);
  // Fetched as Maya straight from the sample server, so the popup starts with a loaded page.
  const auto page = app.server.Get<Ref<PostRootData>>(Town::MAYA, "/v1/Highlights?userId=" + app.profile->UserId());
  app.Open(HighlightJourneyArgs{page, app.profile->UserId(), "Maya's journey"});
  app.Tap("More highlights", 1);
}
