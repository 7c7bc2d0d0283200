/*
 * Pictures a broadcast while it is edited, live and ended. StartHosting waits until the video
 * holds an image, so that no picture is taken of an empty frame.
 */
#include "engine/widgets/picture.h"
#include "gallery/gallery.h"
#include "support/broadcasts.h"

namespace {

void StartHosting(Harness& app) {
  app.SignIn();
  Broadcasts::OpenAsHost(app, Broadcasts::Wall(app), "Latte art finals");
  EXPECT_TRUE(app.WaitUntil([&] { return !static_cast<Picture*>(Objects::Find("video"))->IsEmpty(); }));
}

SCREEN("V2BroadcastPopup") {
  StartHosting(app);
  app.Shot("V2BroadcastPopup-edit");
  Broadcasts::GoLive(app);
}

SCREEN("V2BroadcastEndedPopup") {
  StartHosting(app);
  Broadcasts::GoLive(app);
  Broadcasts::End(app);
}

}  // namespace
