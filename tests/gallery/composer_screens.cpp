/*
 * Pictures the screens for writing a post, dropping a pin, picking a time and searching. The
 * composer is shown twice, first for an experience and then for a post at the café with photos,
 * and all popups are closed in between so that the second starts from the home screen.
 */
#include "core/data/search_data.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/records/walls_screens.h"
#include "gallery/gallery.h"
#include "support/chats.h"
#include "support/composing.h"

namespace {

SCREEN("Posts/V3WallPanelNewPost") {
  app.SignIn();
  Composing::DropExperience(app);
  app.Tap("Continue");
  // Ends in a bare @, so the picture catches the composer at the start of a mention.
  app.Fill(Composing::INPUT, "Easy five kilometres with @");
  app.Settle();
  app.Shot("V3WallPanelNewPost-experience");
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  app.Settle();

  Composing::OpenAtCafe(app);
  app.Fill(Composing::INPUT, "The cardamom buns are back");
  app.Tap("#coffee");
  // Must come before "Library" is tapped, or there would be no photos to choose from.
  Chats::FillGallery(app, {Qt::darkCyan, Qt::darkYellow});
  app.Tap("Library");
  app.Tap("PHOTO");
  app.Step(1);
}

SCREEN("PopupTools/DatePicker/DateTimePicker") { app.Open(PickDateTimeArgs{.start = "2026-09-18T18:30:00Z"}); }

SCREEN("Posts/V3CreatePostAtPositionPopUp") {
  app.SignIn();
  app.Open(CreatePostAtPositionArgs{.creatingChat = true});
  app.Settle();
  app.Shot("V3CreatePostAtPositionPopUp-chat");
  app.Back(1);
  Composing::AnnounceEvent(app, 20);
  app.Open(Composing::DROP_SCREEN);
  app.Tap("Event reminder");
  app.Tap("Bucketlist");
}

SCREEN("V2CreateFriendPin") { app.Open(Constants::POPUP_NAME_CREATE_FRIEND_PIN); }

SCREEN("V2SearchPopup") {
  app.Open(Constants::POPUP_NAME_SEARCH_POPUP);
  app.Fill("Search for", "alder");
  // Taken before the pause that lets the search run, so it shows the text without any results.
  app.Shot("V2SearchPopup-waiting");
  app.Step(1.5);
}

SCREEN("Posts/V3CreateNewSearch") {
  app.Open(Constants::POPUP_NAME_CREATE_NEW_SEARCH);
  app.Fill("Search for", "alder");
  app.Step(1.5);
}

SCREEN("V2SearchBuildingViewPopup") {
  // Builds the place by hand at the current location, so the screen needs no search before it.
  app.Open(Constants::POPUP_NAME_SEARCH_BUILDING_VIEW,
           {MakeRef<PoiSearchData>({.location = GeoPointData::From(WrldMapHelper::CurrentLocation()),
                                    .name = "Town Library",
                                    .address = "4 Market Street, Port Alder"})});
}

}  // namespace
