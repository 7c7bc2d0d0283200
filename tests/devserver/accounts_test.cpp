/*
 * Sends sign-up, token, profile, friendship and deletion requests to an in-process backend and
 * checks the answers. AccountsTest is an alias of ApiTest, so each test starts on a new temporary
 * folder with ada, ben, cy and a guest signed in. Refusals mostly go through ExpectRefused, which
 * also compares the database before and after, while Send and Grant serve where a status is
 * enough. Inside a test the order of requests matters, since later steps use codes, tokens and
 * rows that earlier ones left.
 */
#include "api_test_base.h"
#include "base/files.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using AccountsTest = ApiTest;

TEST_F(AccountsTest, ACodeCreatesOneAccountOnce) {
  const QString reset = "POST /Accounts/ResetPassword";
  const auto body = [](const QString& email, const QString& code) {
    return QJsonObject{{"email", email}, {"newPassword", "a b+c"}, {"verificationCode", code}};
  };
  ExpectRefused(guest,
                {"POST /Accounts/SignUpCode?email=ADA@example.com", "POST /Accounts/ResetCode?email=x@example.com"});
  Ok(guest, "POST /Accounts/SignUpCode?email=Dee+1@example.com");
  const QString code = LastCode("dee+1@example.com");
  // Neither refusal may use up the code: a wrong guess leaves it valid, and it does not work for
  // another address. The next call still succeeds with it, despite the space before the address.
  ExpectRefused(guest, {reset}, body("dee+1@example.com", "wrong"));
  ExpectRefused(guest, {reset}, body("ada@example.com", code));
  Ok({}, reset, body(" dee+1@example.com", code));
  ExpectRefused(guest, {reset}, body("dee+1@example.com", code));

  // This is a form body, so a plus means a space and %2B means a plus: a+b%2Bc decodes to "a b+c",
  // the password set above.
  const Person dee = SignIn("grant_type=password&deviceId=guest&username=dee%2B1@example.com&password=a+b%2Bc");
  EXPECT_EQ(Ok(dee, "GET /Me")["email"], "dee+1@example.com");
  // The constructor signed the guest in with this very form, so the refusal comes from what
  // happened to the device since.
  EXPECT_THAT(Grant("grant_type=deviceid&deviceId=guest").body.constData(), HasSubstr("reserved"));
  // Looks at the raw bytes of the database file, where neither the password nor the access token
  // may stand as plain text.
  const QByteArray stored = ReadWholeFile(folder.filePath("tirvo.db"));
  EXPECT_FALSE(stored.contains("a b+c") || stored.contains(dee.token.toLatin1()));
}

TEST_F(AccountsTest, TheTokenFormKeepsItsTextsWithinTheirLimits) {
  // Each form is one character or more over a limit, and the answer must name the field at fault.
  // 101 letters are refused here and 100 pass below, so the limit for fullName is 100 inclusive.
  for (const auto& [form, field] :
       {std::pair{"grant_type=google&deviceId=d&token=t&fullName=" + QString(101, 'n'), "fullName"},
        std::pair{"grant_type=deviceid&deviceId=" + QString(1001, 'd'), "deviceId"}}) {
    const Response answer = Grant(form);
    EXPECT_EQ(answer.status, 400) << field;
    EXPECT_THAT(answer.body.constData(), HasSubstr(field));
  }
  EXPECT_EQ(Grant("grant_type=google&deviceId=d&token=t&fullName=" + QString(100, 'n')).status, 200);
  const QString login = "grant_type=password&deviceId=d&username=ada@example.com&password=secret";
  // Each ending is a UTF-8 character without its last byte: two of three, three of four, and one
  // of two. The same login without an ending succeeds afterwards, so the refusals are due to these
  // bytes.
  for (const QString& cut : {"%E2%82", "%F0%9F%98", "%C3"}) {
    const Response answer = Grant(login + cut);
    EXPECT_EQ(answer.status, 400) << qPrintable(cut);
    EXPECT_THAT(answer.body.constData(), HasSubstr("field password is not valid UTF-8"));
  }
  EXPECT_EQ(Grant(login).status, 200);
}

TEST_F(AccountsTest, TokensAreCheckedAndOutliveARestart) {
  const QString login = "grant_type=password&deviceId=d&username=ada@example.com&password=";
  // The second form carries clientSecret twice, as Grant already puts the right one in front. The
  // third offers an access token where a refresh token belongs.
  for (const QString& form : QStringList{login + "wrong", login + "secret&clientSecret=wrong",
                                         "grant_type=refresh_token&refresh_token=" + ada.token}) {
    EXPECT_EQ(Grant(form).status, 400) << qPrintable(form);
  }
  // A Google token that reads like ada's address must not open ada's account.
  EXPECT_NE(SignIn("grant_type=google&deviceId=d&token=ada@example.com").id, ada.id);
  // Without a token the caller is unknown and gets 401; the guest is known but may not do this,
  // hence 403.
  EXPECT_EQ(Send({}, "GET /Me").status, 401);
  EXPECT_EQ(Send(guest, "GET /Me/Delete").status, 403);

  // A second backend on the same settings shares the data folder but no memory, so the token must
  // be found in what was stored. The path also uses another version prefix than Send does.
  Backend restarted(backend.settings, {});
  EXPECT_EQ(restarted.Handle({"GET", QUrl("/v2.0/Me"), {{"authorization", "Bearer " + ada.token.toLatin1()}}}).status,
            200);

  // Fetched before the clock moves, so that the refresh token ages along with ada's access token.
  const QString refresh = ReadJson(Grant(login + "secret").body)["refresh_token"].toString();
  // One second past an hour: the access token has expired by then, while the refresh token still
  // yields a new sign-in for the same user.
  seeder.SetNow(QDateTime::currentDateTimeUtc().addSecs(3601));
  EXPECT_EQ(Send(ada, "GET /Me").status, 401);
  EXPECT_EQ(SignIn("grant_type=refresh_token&refresh_token=" + refresh).id, ada.id);
}

TEST_F(AccountsTest, ARefreshTokenServesOnceAndAPasswordChangeEndsTheOtherSignIns) {
  const QString login = "grant_type=password&deviceId=d&username=ada@example.com&password=secret";
  const auto refresh = [&](const QJsonValue& credentials) {
    return Grant("grant_type=refresh_token&refresh_token=" + credentials["refresh_token"].toString());
  };
  // Wraps an access token so that Send can use it; Send reads the token and not the id.
  const auto holder = [&](const QJsonValue& credentials) {
    return Person{ada.id, credentials["access_token"].toString()};
  };
  // Both sign-ins name the same device, yet they must stay separate: ending the phone's below
  // leaves the laptop's alive.
  const QJsonValue phone = ReadJson(Grant(login).body);
  const QJsonValue laptop = ReadJson(Grant(login).body);
  const QJsonValue renewed = ReadJson(refresh(phone).body);
  EXPECT_EQ(renewed["scope"], "offline_access user");
  EXPECT_NE(renewed["refresh_token"], phone["refresh_token"]);
  // A refresh replaces the refresh token but leaves the earlier access token working.
  Ok(holder(phone), "GET /Me");
  // The old token comes back: someone holds a copy, so the whole sign-in ends, and only it.
  EXPECT_EQ(refresh(phone).status, 400);
  EXPECT_EQ(refresh(renewed).status, 400);
  EXPECT_EQ(Send(holder(renewed), "GET /Me").status, 401);
  EXPECT_EQ(Send(holder(phone), "GET /Me").status, 401);

  // The laptop makes the change and keeps its tokens. The fixture's own sign-in of ada ends, the
  // old password stops working, and ben is not affected.
  Ok(holder(laptop), "POST /Me/Password", QJsonObject{{"oldPassword", "secret"}, {"newPassword", "newer"}});
  EXPECT_EQ(Send(ada, "GET /Me").status, 401);
  Ok(holder(laptop), "GET /Me");
  EXPECT_EQ(refresh(laptop).status, 200);
  EXPECT_EQ(Grant(login).status, 400);
  Ok(ben, "GET /Me");
}

TEST_F(AccountsTest, ProfileChangesAreCheckedAndFindTheUserInAnAddressBook) {
  const QString set = "POST /Me/Values?property=";
  Ok(ben, set + "handle&value=ben.b");
  // In order: a handle ben holds, a handle of one letter, an email without a code, a value that is
  // no date, a column that is not a profile property, and an address cy already uses.
  ExpectRefused(
      ada, {set + "handle&value=ben.b", set + "handle&value=a", set + "email&value=new@example.com",
            set + "birthdate&value=soon", set + "password_hash&value=x", "POST /Me/Email/Code?email=cy@example.com"});
  ExpectRefused(ada, {"POST /Me/Password"}, QJsonObject{{"oldPassword", "wrong"}, {"newPassword", "new"}});
  // "N.B" occurs in the handle ben.b but not in the name ben, so the search must cover handles and
  // ignore case.
  EXPECT_THAT(Listed(guest, "GET /Search/Users?name=N.B", "name"), ElementsAre("ben"));

  Ok(ada, "POST /Me/Email/Code?email=new@example.com");
  const QJsonObject email{{"newEmail", "new@example.com"}, {"verificationCode", LastCode("new@example.com")}};
  // The code is tied to the account that asked for it. Ben's failed attempt must leave it usable
  // for ada on the next line.
  ExpectRefused(ben, {"POST /Me/Email"}, email);
  Ok(ada, "POST /Me/Email", email);
  // Refused earlier for the same value, this now passes because the address is already ada's
  // confirmed one.
  Ok(ada, set + "email&value=new@example.com");
  const QJsonObject phone{{"CountryIso2AlphaCode", "US"}, {"PhoneNumber", "2125550142"}};
  Ok(ben, "POST /Me/Phone/Code", phone);
  Ok(ben, "POST /Me/Phone", Merged(phone, {{"VerificationCode", LastCode("2125550142")}}));

  // One contact matches two users: the email in spite of its capital, and the phone number once +1
  // is read as the US code and the punctuation is dropped, which leaves 2125550142.
  const QJsonObject contact{{"Emails", QJsonArray{"New@example.com"}},
                            {"PhoneNumbers", QJsonArray{"+1 (212) 555-0142"}}};
  Ok(cy, "POST /Me/Contacts", QJsonArray{contact});
  EXPECT_THAT(Listed(cy, "GET /Me/Contacts", "name"), ElementsAre("ada", "ben"));
}

TEST_F(AccountsTest, OnlyTheUserAskedAcceptsAFriendship) {
  Ok(ada, "POST /Users/" + ben.id + "/Friendship");
  // Ada sent the request and so cannot accept it, nor can ada befriend ada.
  ExpectRefused(ada, {"POST /Users/" + ben.id + "/Friendship/Accept", "POST /Users/" + ada.id + "/Friendship"});
  EXPECT_THAT(Listed(ben, "GET /Me/FriendRequests", "friendshipStatus"), ElementsAre("3"));
  Ok(ben, "POST /Users/" + ada.id + "/Friendship/Accept");
  // Hiding affects what others see: ada still lists ben, while cy gets an empty list.
  Ok(ada, "POST /Me/Values?property=friendsHidden&value=True");
  EXPECT_THAT(Listed(ada, "GET /Me/Friends", "name"), ElementsAre("ben"));
  EXPECT_THAT(Listed(cy, "GET /Users/" + ada.id + "/Friends", "name"), IsEmpty());
  Ok(ben, "DELETE /Users/" + ada.id + "/Friendship");
  EXPECT_EQ(Ok(ada, "GET /Users/" + ben.id)["friendshipStatus"], 0);
}

TEST_F(AccountsTest, ANameThatBeginsRightToLeftIsIsolatedInTheSentenceOfANotice) {
  // U+2068 opens a first strong isolate and U+2069 closes it. Without them a leading Arabic name
  // would set the direction of the whole English sentence.
  const QChar isolate(0x2068);
  const QChar pop(0x2069);
  // What counts is the first strong character: "Omar عمر" contains Arabic but begins left to
  // right, so it stays bare.
  const std::pair<QString, QString> cases[] = {
      {"Sofía Reyes", "Sofía Reyes"},
      {"عمر الخطيب", isolate + QString("عمر الخطيب") + pop},
      {"Omar عمر", "Omar عمر"},
  };
  int count = 0;
  for (const auto& [name, shown] : cases) {
    // A new sender for each case, made under a plain name because NewUser also builds the email
    // from it. The real name follows as a percent-encoded value.
    const Person sender = NewUser("sender" + QString::number(++count));
    Ok(sender, "POST /Me/Values?property=name&value=" + QUrl::toPercentEncoding(name));
    Ok(sender, "POST /Users/" + ada.id + "/Friendship");
    // Notices come newest first, so index 0 belongs to this round's sender.
    EXPECT_EQ(Ok(ada, "GET /Me/Notifications")[0]["text"], shown + " wants to be your friend") << name.toStdString();
  }
}

TEST_F(AccountsTest, ADeletedAccountLeavesNothingWithoutAnOwner) {
  Publish(ada, cafe, {{"text", "Bye"}});
  NewChat(ada, {ben.id});
  // Nobody else joins this community, so it must vanish with ada. Ben joins the next one, which
  // must survive with ben as its admin; the single "true" at the end proves both.
  NewCommunity(ada, 2);
  const QJsonObject shared = NewCommunity(ada, 2);
  Publish(ada, shared["communityHomeId"].toString(), ExperienceIn(shared));
  Ok(ben, "POST /Communities/" + shared["communityId"].toString() + "/Join");
  Ok(ada, "GET /Me/Delete");
  EXPECT_EQ(Send(ada, "GET /Me").status, 401);
  EXPECT_THAT(Listed(ben, "GET /Nearby/Posts", "text"), IsEmpty());
  EXPECT_THAT(Listed(ben, "GET /Conversations", "id"), IsEmpty());
  EXPECT_THAT(Listed(ben, "GET /PublicCommunities", "isCurrentUserAdmin"), ElementsAre("true"));
}

TEST_F(AccountsTest, NoOperationFailsOnArbitraryInputOrSkipsItsToken) {
  const QJsonObject paths = ReadJson(ReadWholeFile(":/devserver/openapi.json"))["paths"].toObject();
  const QJsonObject community = NewCommunity(ada, 2);
  const QString home = community["communityHomeId"].toString();
  // Real ids for the path parameters, so that requests reach existing things; parameters not named
  // here get "1". Publish returns a path, whose last part is the post id.
  const Parameters known{{"wallId", home},
                         {"communityId", community["communityId"].toString()},
                         {"postId", Publish(ada, home, ExperienceIn(community)).section('/', -1)},
                         {"conversationId", NewChat(ada, {})["id"].toString()},
                         {"userId", ben.id}};
  // Deleting comes last, so that the other operations find something to work on.
  for (const QString verb : {"get", "post", "patch", "delete"}) {
    for (const QString& path : paths.keys()) {
      const QJsonValue operation = paths[path][verb];
      // Skips verbs the path lacks and paths outside the versioned API. Deleting ada's account
      // would end the token that the remaining requests need.
      if (!operation.isObject() || !path.startsWith("/v{version}") || path.endsWith("/Me/Delete")) continue;
      // Send adds its own version, so the placeholder goes. A get on
      // /v{version}/Walls/{wallId}/Posts becomes GET /Walls/, the home id and /Posts?, followed by
      // point=1,1& if a query parameter named point were required.
      QString line = verb.toUpper() + ' ' + QString(path).remove("/v{version}") + '?';
      for (const QJsonValue parameter : operation["parameters"].toArray()) {
        const QString name = parameter["name"].toString();
        line.replace('{' + name + '}', known.value(name, "1"));
        if (parameter["in"] == "query" && parameter["required"].toBool()) line += name + "=1,1&";
      }
      // A 4xx is a fair answer to such input; a 5xx means the operation broke on it.
      EXPECT_LT(Send(ada, line, QJsonObject{{"name", "x"}, {"text", "x"}, {"title", "x"}}).status, 500)
          << qPrintable(line);
      // An operation without a security entry falls under the document's general rule and must
      // answer 401 without a token; one with its own entry must not. A delete may have removed its
      // target just before, so the token has to be checked ahead of the lookup.
      EXPECT_EQ(Send({}, line).status == 401, operation["security"].isUndefined()) << qPrintable(line);
    }
  }
}
