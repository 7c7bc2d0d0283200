/*
 * Tests the two places where records lose their static type: the arguments a screen is opened
 * with, and the events a table hands to its handlers. In both, a value is passed untyped and asked
 * for as one type later, so the cases cover the right record, none at all and a wrong one. Screens
 * throw on a wrong record, whereas tables log it and go on; binding a name twice throws.
 */
#include <gmock/gmock.h>

#include "core/events/event_table.h"
#include "core/screens/records/walls_screens.h"
#include "support/log_watch.h"

using testing::HasSubstr;

namespace {

struct OtherArgs {
  static constexpr auto ID = "Other";
  QString text;
};

// Only std::logic_error is turned into text; another exception leaves the helper and fails the
// test.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "no failure";
}

TEST(ScreenRecords, ReadBackAsOpenedAndFailLoudlyWhenTheyAreAnotherScreens) {
  const auto community = MakeRef<CommunityData>({.title = "Alder Runners"});
  const Args opened = Args::Of(CreatePostAtPositionArgs{.community = community});
  EXPECT_EQ(opened.Owner(), "Posts/V3CreatePostAtPositionPopUp");
  EXPECT_EQ(opened.Opened<CreatePostAtPositionArgs>().community, community);
  // Args that hold nothing give a record with its default values instead of a failure.
  EXPECT_FALSE(Args().Opened<CreatePostAtPositionArgs>().creatingChat);

  EXPECT_THAT(FailureOf([] {
                Args{0, true}.Opened<CreatePostAtPositionArgs>();
              }),
              HasSubstr("\"Posts/V3CreatePostAtPositionPopUp\" was opened with int"));
  EXPECT_THAT(FailureOf([] { Args::Of(OtherArgs{}).Opened<CreatePostAtPositionArgs>(); }),
              HasSubstr("opened with (anonymous namespace)::OtherArgs"));
}

// Binds one handler of each shape: the record alone, the sender with the record, no parameters,
// and a record that may be absent.
struct Listener {
  Listener() {
    events.On<OtherArgs>("text", [this](const OtherArgs& args) { texts << args.text; })
        .On<OtherArgs>("from", [this](QObject* sender, const OtherArgs&) { senders << sender; })
        .On("plain", [this] { ++plain; })
        .On<std::optional<OtherArgs>>("maybe",
                                      [this](const auto& args) { texts << args.value_or(OtherArgs{"none"}).text; });
  }
  EventTable events;
  QStringList texts;
  QList<QObject*> senders;
  int plain = 0;
};

TEST(EventTables, RunEachBoundHandlerWithItsRecordAndPassOnTheRest) {
  const LogWatch log;
  Listener listener;
  QObject sender;
  EXPECT_TRUE(listener.events.Handle(&sender, "text", OtherArgs{"hello"}));
  EXPECT_TRUE(listener.events.Handle(&sender, "from", OtherArgs{}));
  // A handler without parameters runs whatever the event carries, so the 42 is ignored.
  EXPECT_TRUE(listener.events.Handle(&sender, "plain", 42));
  EXPECT_FALSE(listener.events.Handle(&sender, "unbound", {}));
  EXPECT_TRUE(listener.events.Handle(&sender, "maybe", OtherArgs{"picked"}));
  EXPECT_TRUE(listener.events.Handle(&sender, "maybe", {}));
  EXPECT_EQ(listener.texts, QStringList({"hello", "picked", "none"}));
  EXPECT_EQ(listener.senders, QList<QObject*>{&sender});
  EXPECT_EQ(listener.plain, 1);
  EXPECT_FALSE(log.Contains("came with"));
}

TEST(EventTables, NameAWrongRecordAndABindingMadeTwice) {
  LogWatch log;
  log.Allow("came with");
  Listener listener;
  // True means that the name is bound, not that the handler ran: it is skipped for a wrong record
  // and for none, and texts stays empty.
  EXPECT_TRUE(listener.events.Handle(nullptr, "text", QString("a bare text")));
  EXPECT_TRUE(listener.events.Handle(nullptr, "text", {}));
  EXPECT_TRUE(listener.texts.isEmpty());
  EXPECT_TRUE(
      log.Contains("The event \"text\" came with QString, where its handler takes (anonymous namespace)::OtherArgs"));
  EXPECT_TRUE(log.Contains("The event \"text\" came with nothing"));
  EXPECT_TRUE(listener.events.Handle(nullptr, "maybe", 7));
  EXPECT_TRUE(
      log.Contains("The event \"maybe\" came with int, where its handler takes (anonymous namespace)::OtherArgs or "
                   "nothing"));
  EXPECT_THAT(FailureOf([&] { listener.events.On("plain", [] {}); }), HasSubstr("\"plain\" is bound twice"));
}

TEST(EventTables, TellTheEventsOfASharedNameByTheirRecordsAndPassOnTheOthers) {
  constexpr SharedEvent<OtherArgs> WITH_TEXT{"shared"};
  constexpr SharedEvent<> BARE{"shared"};
  QStringList heard;
  EventTable table;
  table.On(WITH_TEXT, [&](const OtherArgs& args) { heard << args.text; });
  // A shared name passes on a record that none of its bindings takes, so the empty event is
  // handled only after BARE is bound.
  EXPECT_FALSE(table.Handle(nullptr, "shared", {}));
  table.On(BARE, [&] { heard << "bare"; });
  EXPECT_TRUE(table.Handle(nullptr, "shared", OtherArgs{"text"}));
  EXPECT_TRUE(table.Handle(nullptr, "shared", {}));
  EXPECT_FALSE(table.Handle(nullptr, "shared", 7));
  EXPECT_EQ(heard, QStringList({"text", "bare"}));

  EXPECT_THAT(FailureOf([&] { table.On(BARE, [] {}); }), HasSubstr("\"shared\" is bound twice"));
  // A plain binding under the same name clashes with the shared ones as well.
  EXPECT_THAT(FailureOf([&] { table.On("shared", [] {}); }), HasSubstr("\"shared\" is bound twice"));
}

}  // namespace
