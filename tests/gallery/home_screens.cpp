/*
 * Stages the home panel, its tutorials, and the popups reached around it. Most bodies only open a
 * popup by path or by argument record. The longer ones walk through several states of one screen,
 * and there the order counts, since each state builds on the map position, sign-in or server
 * replies left by the one before.
 */
#include "core/map/i_pins_manager.h"
#include "core/screens/records/map_screens.h"
#include "gallery/gallery.h"
#include "map/kit/map_view.h"
#include "support/town_feed.h"

SCREEN("V3HomePanel") {
  app.Step(1);
  app.Shot("V3HomePanel-guest");
  // A landmark at the right edge, whose name keeps inside the map.
  const Inject<MapView> map;
  // Kept because the map is about to move to the lighthouse; the last state starts from here
  // again.
  const LatLong home = map->Position();
  const LatLong lighthouse = WallOf(app, "Gull Point Lighthouse")->indicatorPosition->ToLatLong();
  map->SetPosition(lighthouse);
  // Drags the map until the lighthouse lies 100 pixels from the right edge at half height, where a
  // centred name would not fit.
  map->Carry(map->ScreenPositionOf(lighthouse), {Screen::Width() - 100, app.Centre().y()});
  Inject<IPinsManager>()->RefreshWallPins(true);
  app.Step(4);
  app.Shot("V3HomePanel-edge");
  map->SetPosition(home);
  app.platform.location.position = GeoPoint{40.7487, -73.9852};
  app.SignIn();
  app.Step(4);
}

SCREEN("Tutorial/V3HomeTutorial") {
  app.Open("Tutorial/V3HomeTutorial");
  app.Step(3);
  for (const char* page : {"walls", "posts", "chats"}) {
    // Each shot comes before the tap, so the three names match the pages; the closing picture
    // shows what follows the third "Next".
    app.Shot(QString("Tutorial/V3HomeTutorial-") + page);
    app.Tap("Next");
  }
}

SCREEN("Tutorial/HomeTutorial") { app.Open("Tutorial/HomeTutorial"); }

SCREEN("UserActionHandler") { app.Open("UserActionHandler"); }

SCREEN("V2BuildNeedUpdatePopup") { app.Open(BuildNeedUpdateArgs{BuildCompareResult::RecommendedUpdate}); }

SCREEN("V2AboutPopup") { app.Open("V2AboutPopup"); }

SCREEN("V2WebViewPopup") {
  app.Open(WebViewArgs{"help.html", "Help"});
  app.Step(1.5);
}

SCREEN("V2StateLeaderboardPopup") {
  app.Open("V2StateLeaderboardPopup");
  app.Shot("V2StateLeaderboardPopup-running");
  app.Back();
  // Added only after the "running" shot. It turns every "false" in the leaderboard's reply into
  // "true", so the popup must be opened anew to load the changed reply.
  app.http.Alter("/Leaderboard", [](HttpResponse& reply) { reply.body.replace("false", "true"); });
  app.Open("V2StateLeaderboardPopup");
}

SCREEN("V2MoreProfilePopup") { app.Open(MoreProfileArgs{"someone"}); }

SCREEN("V2MorePopup") {
  app.SignIn();
  app.Open("V2MorePopup");
}

SCREEN("ToolTips/V3ToolTipIndicators") {
  app.ui->ShowDetachedPopup("ToolTips/V3ToolTipIndicators");
  app.Step(3);
}
