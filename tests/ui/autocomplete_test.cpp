/*
 * Checks the rows that the picker offers for a typed word and the ids it finds for finished words.
 * The fixture lays the picker over the running app, and `Add` hands it the whole user list again
 * after each new user.
 */
#include "support/harness.h"
#include "support/stage.h"
#include "ui/autocomplete/auto_search_pickers.h"

namespace {

struct MentionPicker : testing::Test {
  MentionPicker() {
    QQuickItem* host = LoadQml("import \"qrc:/content/autocomplete\"\nMentionAssist { y: 1500; width: 1080 }",
                               Objects::Find("ModalPanel"));
    assist = Objects::GetComponent<AutoSearchAssist>(host);
  }
  void Add(const QString& id, const QString& name, const QString& handle) {
    auto& user = *users.emplace_back(MakeRef<UserProfileData>());
    user.id = id;
    user.name = name;
    user.handle = handle;
    assist->Setup({users});
  }
  int RowsFor(const QString& word) {
    assist->OnChangeSearch(word);
    return app.All<AutoSearchUserItem>().Count();
  }

  Harness app{{.user = Town::MAYA}};
  AutoSearchAssist* assist = nullptr;
  List<Ref<UserProfileData>> users;
};

TEST_F(MentionPicker, OffersUpToTwelveWhoseNameOrStoredHandleStartsWithTheWord) {
  Add("1", "John", "");
  Add("2", "Ada", "jo_x");
  Add("3", "Bea", "Jo_y");
  for (int i = 0; i < 20; ++i) Add("4", "Sam", "sam");
  EXPECT_EQ(RowsFor("sa"), 12);
  // "John" matches by name in any case. Of the handles only "jo_x" does: the word is lowered but a
  // handle is compared as stored, so "Jo_y" is left out.
  EXPECT_EQ(RowsFor("JO"), 2);
  EXPECT_EQ(RowsFor("zz"), 0);
}

TEST_F(MentionPicker, TurnsWordsIntoTheIdsOfOtherUsers) {
  Add("1", "anna.", "");
  Add("2", "Bea", "bea");
  Add(app.profile->UserId(), "Maya", "maya");
  QMap<QString, QString> ids;
  assist->onSelectManyResult.Subscribe(assist, [&](const auto& found) { ids = found; });
  assist->OnSearchMany({"@anna.", "@anna", "@bea", "@BEA", "@maya", "@"});
  // "@anna." and "@anna" both end up as "anna", and "@BEA" falls together with "bea". The user's
  // own id and the bare "@" give no entry.
  EXPECT_EQ(ids, (QMap<QString, QString>{{"anna", "1"}, {"bea", "2"}}));
}

}  // namespace
