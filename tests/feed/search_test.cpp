/*
 * Tests the search popup and the place search of the drop screen by typing into their boxes and
 * looking at the requests sent and the rows shown. Each search needs a pause after the typing
 * before its request goes out, so tests type through SearchFor or step the clock themselves.
 * Requests are counted, held back and released through app.http.
 */
#include "core/helpers/popup_paths.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/storage/preference_keys.h"
#include "core/storage/user_settings.h"
#include "support/harness.h"
#include "support/people.h"

namespace {

const QString SEARCH = Constants::POPUP_NAME_SEARCH_POPUP;

void SearchFor(Harness& app, const QString& text) {
  app.Fill("Search for", text);
  app.Step(1.3);
}

TEST(Search, WaitsForEnoughTextAndSendsItIntact) {
  Harness app;
  app.Open(SEARCH);
  SearchFor(app, "ab");
  // With its space this is three characters long, yet it still counts as too short and sends
  // nothing.
  SearchFor(app, "ab ");
  EXPECT_TRUE(app.Sees("Search must contains atleast 3 characters"));
  EXPECT_EQ(app.http.Count("/Search/"), 0);

  // Each part would be damaged by careless encoding: & would start another parameter, # would cut
  // the query off, %41 would turn into A, and the emoji needs more than one UTF-16 unit.
  const QString text = "a&b #1 %41 🌮";
  SearchFor(app, text);
  EXPECT_EQ(app.http.Count("/Search/"), 1);
  EXPECT_EQ(app.http.Last("/Search/Places").Query("searchTerm"), text);
  EXPECT_TRUE(app.Sees("No results found."));
}

TEST(Search, BothScreensTakeTypingWithoutATapOnTheBox) {
  Harness app;
  app.Open(SEARCH);
  app.Type("corner");
  app.Step(1.3);
  EXPECT_TRUE(app.Sees("Corner Cup"));
  app.Back();

  app.Open(Constants::POPUP_NAME_CREATE_POST_AT_POSITION);
  app.Tap("Search places");
  app.Type("lighthouse");
  app.Step(1.3);
  EXPECT_TRUE(app.Sees("Gull Point Lighthouse"));
}

TEST(Search, LateReplyAddsNoRowsToALaterSearch) {
  Harness app;
  app.Open(SEARCH);
  // Keeps the answer for "corner" back until "library" has been searched, so the older reply
  // arrives last.
  app.http.Hold("/Search/", 1);
  SearchFor(app, "corner");
  SearchFor(app, "library");
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_TRUE(app.Sees("Town Library"));
  EXPECT_FALSE(app.Find("Corner Cup"));
}

TEST(Search, ResultsOpenAndEachTabKeepsItsHistory) {
  Harness app({.user = Town::MAYA});
  app.Open(SEARCH);
  app.Tap("People");
  SearchFor(app, "priya");
  app.Tap(Person(app, "priya")->name);
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_USER_PROFILE);
  EXPECT_FALSE(app.IsOpen(SEARCH));
  EXPECT_EQ(LocalStorage::Read<UserSettings>().GetCleanSearchHistory(Constants::SEARCH_HISTORY_PEOPLE),
            List<QString>{"priya"});
  app.Back();

  app.Open(SEARCH);
  app.Tap("Hashtags");
  SearchFor(app, "coffee");
  app.Tap("#coffee");
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_HASHTAG_POST);
  app.Back();

  app.Open(SEARCH);
  // "priya" is in the history of the People tab by now and must not turn up in the tab that opens
  // first.
  EXPECT_FALSE(app.Find("priya"));
  SearchFor(app, "corner");
  app.Tap("Corner Cup");
  // Waits for both at once, as the feed may come up before the search has closed.
  EXPECT_TRUE(app.StepUntil([&] { return app.Top() == Constants::POPUP_FEED_VIEW && !app.IsOpen(SEARCH); }));
}

TEST(Search, PlaceSearchMovesTheDropScreensMap) {
  Harness app;
  app.Open(Constants::POPUP_NAME_CREATE_POST_AT_POSITION);
  app.Tap("Search places");
  SearchFor(app, "lighthouse");
  app.Tap("Gull Point Lighthouse", 4);
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_CREATE_POST_AT_POSITION);
  EXPECT_EQ(Inject<IWrldMapController>()->ZoomLevel(), 20);
}

}  // namespace
