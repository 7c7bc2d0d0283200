/*
 * Pins how the data records are written as JSON, read back, compared and printed. The bodies are
 * compared as whole strings, so a renamed key, another order or a null turned into an empty string
 * fails a test.
 */
#include <gmock/gmock.h>

#include "core/data/account_data.h"
#include "core/data/community_member_data.h"
#include "core/data/new_post_data.h"
#include "core/data/post_data.h"
#include "core/data/system_configuration_data.h"
#include "engine/json/json.h"
#include "support/printing.h"

namespace {

TEST(Records, BodiesKeepTheirKeysOrderAndNulls) {
  NewExperienceBodyData experience;
  // Enumerations are written as numbers, here 128.
  experience.category = PostCategoryType::Community;
  EXPECT_EQ(Json::Write(experience),
            R"({"text":"","privacyOptions":0,"attchmentIds":[],"checkin":false,"isLiveBroadcast":false,"category":128,)"
            R"("geoPointTag":{"latitude":0.0,"longitude":0.0,"altitude":0.0},"experienceTypeId":"",)"
            R"("experienceDateTime":"","visibility":0,"visibilityMembers":[],"visibilityCircles":[]})");
  // An unset title stays null, whereas the experience above starts with empty strings.
  EXPECT_EQ(Json::Write(ConversationBodyData{.users = {"u"}}), R"({"title":null,"location":null,"users":["u"]})");
  EXPECT_EQ(Json::Write(List<ContactData>{{.Emails = {"a@b.co"}}}),
            R"([{"Name":null,"PhoneNumbers":[],"Emails":["a@b.co"]}])");

  // A pending request becomes a member like the others, and the request body reduces both to their
  // ids.
  const CommunityPendingMemberData request{.userId = "u2"};
  const CommunityCircleData circle{
      .title = "Cooks",
      .circlePrivacy = CommunityCirclePrivacy::Everyone,
      .members = {MakeRef(CommunityMemberData{"u1"}), request.ToCommunityMemberData("u1")}};
  EXPECT_EQ(Json::Write(CommunityCircleRequestData(circle)),
            R"({"title":"Cooks","description":"","icon":"","circlePrivacy":2,"members":["u1","u2"]})");
}

TEST(Records, TheStoredProfileLosesOnlyItsCallouts) {
  const auto profile = Json::Read<UserSelfProfileData>(
      R"({"id": "me", "blockedUserIds": ["x"], "callouts": [{"calloutType": 0, "version": 1.5}, {"calloutType": 6, "version": 3}]})");
  // The version prints as briefly as it can: 1.5, but 3 without a decimal.
  EXPECT_EQ(profile->callouts[0]->ToString(), "PlusIcon1.5");
  EXPECT_EQ(profile->callouts[1]->ToString(), "HqIcon3");

  // A round trip through the stored form keeps the id and the blocked users and drops the
  // callouts.
  const auto stored = Json::Read<UserSelfProfileData>(Json::Write(*profile).toUtf8());
  EXPECT_EQ(stored->id, "me");
  EXPECT_EQ(stored->blockedUserIds, List<QString>{"x"});
  EXPECT_TRUE(stored->callouts.empty());
}

TEST(Records, ExperiencesCompareTheirPlaceByIdentity) {
  // Each call parses anew and so creates its own location object. Two readings of the placed
  // experience therefore differ despite equal numbers, while without a location they are equal and
  // hash alike. The differing case of the experience key does not matter.
  const auto read = [](const char* json) { return *Json::Read<WallData>(json)->experience; };
  const char* bare = R"({"Experience": {"id": "e", "experienceDateTime": "2026-03-18T17:30:00Z"}})";
  const char* placed = R"({"experience": {"id": "e", "location": {"latitude": 1, "longitude": 2}}})";
  EXPECT_EQ(read(bare), read(bare));
  EXPECT_EQ(qHash(read(bare)), qHash(read(bare)));
  EXPECT_NE(read(placed), read(placed));
  EXPECT_THAT(read(bare).ToString().toStdString(), testing::StartsWith("ExperienceData { Category = 0, "));
}

TEST(Records, VersionsCompareByTheirFirstThreeParts) {
  using enum BuildCompareResult;
  // A version packs into one number: 3.5.2 is 3 * 1'000'000 + 5 * 1'000 + 2. An unreadable or
  // missing part counts as 0, so 3.x.7 is 3'000'007 and just supported, while 3 is 3'000'000 and
  // too old. The fourth part is ignored.
  const SystemConfigurationData configuration{.androidLatestVersion = 3'005'002, .androidSupportedVersion = 3'000'007};
  const std::pair<const char*, BuildCompareResult> cases[] = {{"3.5.2.138", NoNeedUpdate},
                                                              {"3.5.1.999", RecommendedUpdate},
                                                              {"3.x.7", RecommendedUpdate},
                                                              {"3.0.6", NeedUpdate},
                                                              {"3", NeedUpdate}};
  for (const auto& [version, result] : cases) EXPECT_EQ(configuration.CompareWith(version), result) << version;
}

TEST(Records, CategoryMasksSplitIntoDeclaredFlags) {
  using enum PostCategoryType;
  EXPECT_THAT(EnumExtensions::GetFlags(NotSet), testing::IsEmpty());
  // 131 is 128 + 2 + 1 and gives three flags, starting with the largest; 1024 is not declared and
  // vanishes.
  EXPECT_THAT(EnumExtensions::GetFlags(PostCategoryType{1024 + 131}),
              testing::ElementsAre(Community, Bucketlist, None));
  // All bits are set, so this counts the declared flags.
  EXPECT_EQ(EnumExtensions::GetFlags(PostCategoryType{-1}).Count(), 8);
}

TEST(Records, NearbyPointsAreTheSamePlace) {
  const auto point = GeoPointData::From({0, 10, 0});
  // Half of 0.0001 degrees is near enough, the full step is not, and altitude plays no part.
  EXPECT_TRUE(IsSamePlace(point, GeoPointData::From({0.00005, 10, 500})));
  EXPECT_FALSE(IsSamePlace(point, GeoPointData::From({0.0001, 10, 0})));
  EXPECT_FALSE(IsSamePlace(point, nullptr) || IsSamePlace(nullptr, point));
  EXPECT_TRUE(IsSamePlace(nullptr, nullptr));
  // A latitude of 0 counts as no position, even with a longitude of 10.
  EXPECT_FALSE(HasPosition(point));
  // The factor is not clamped to 1: 2 gives twice the target when starting from zero.
  EXPECT_EQ(LatLongAltitude::Lerp({}, {10, -20.25, 30}, 2).ToString(), "[20, -40.5], 60");
}

}  // namespace
