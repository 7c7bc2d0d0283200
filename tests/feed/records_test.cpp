#include "core/screens/records/feed_screens.h"
#include "core/screens/records/map_screens.h"
#include "support/harness.h"

namespace {

// A screen that still read its arguments by position would take these and show less, without a word.
TEST(Records, TheFeedsAndTheMapsScreensTakeNothingButTheirOwn) {
  Harness app({.user = Town::MAYA});
  app.log.Allow("not with its own record");
  for (const QString id :
       {SearchBuildingViewArgs::ID, FeedViewArgs::ID, FeedViewEmptyArgs::ID, FeedPostMapArgs::ID,
        FeedPostPropertiesArgs::ID, HighlightExploreArgs::ID, HighlightJourneyArgs::ID, LocationArgs::ID,
        ExploreWallArgs::ID, MoreProfileArgs::ID, BuildNeedUpdateArgs::ID, WebViewArgs::ID}) {
    app.ui->ShowPopup(id, false, {Town::WallId("Corner Cup"), BlockType::Wall});
    EXPECT_TRUE(app.log.Contains(QString("The screen \"%1\" was opened with QString").arg(id))) << id.toStdString();
    app.ui->ClosePopup(id);
    app.Settle();
  }
}

}  // namespace
