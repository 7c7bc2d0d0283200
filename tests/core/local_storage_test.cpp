/*
 * Saves settings and credentials through LocalStorage into real files in a temporary folder and
 * reads them back, also from older, damaged or unsealed text. The fixture binds its own
 * preferences and secrets to the engine's services, which is where LocalStorage finds them.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "core/storage/user_credentials.h"
#include "core/storage/user_settings.h"
#include "engine/engine.h"
#include "engine/scene/container.h"
#include "platform/desktop/storage/file_preferences.h"
#include "platform/desktop/storage/sodium_secrets.h"
#include "support/printing.h"

namespace {

class LocalStorageTest : public testing::Test {
 protected:
  LocalStorageTest() {
    engine.Services().Bind<IPreferences>(&preferences);
    engine.Services().Bind<ISecrets>(&secrets);
  }

  // Opens the file afresh, so it shows what was really written and not what the other object holds
  // in memory.
  QString OnDisk(const QString& key) const { return FilePreferences(folder.filePath("preferences")).GetString(key); }

  QTemporaryDir folder;
  FilePreferences preferences{folder.filePath("preferences")};
  SodiumSecrets secrets{folder.filePath("key")};
  // Declared last and so destroyed first, while the stores bound to it still exist.
  Engine engine;
};

TEST_F(LocalStorageTest, AnOlderFormKeepsTheDefaultsOfNewerFields) {
  EXPECT_FALSE(LocalStorage::Read<UserSettings>().IsSucceed);
  // Latitude and longitude are missing here and keep their defaults.
  preferences.SetString("UserSettings", R"({"lastAlt": 12.5})");
  auto settings = LocalStorage::Read<UserSettings>();
  EXPECT_TRUE(settings.IsSucceed);
  EXPECT_EQ(settings.GetLastLatLongAltitude(), LatLongAltitude(40.748596F, -73.98564F, 12.5));

  settings.AddToSearchHistory("tags", "a");
  settings.Save();
  EXPECT_TRUE(OnDisk("UserSettings").startsWith("{\n    \"ShowOnboarding\": false,\n"));
  EXPECT_EQ(LocalStorage::Read<UserSettings>().GetCleanSearchHistory("tags"), List<QString>{"a"});
}

TEST_F(LocalStorageTest, ADamagedRecordReadsAsAbsent) {
  // Cut off, wrongly typed, and no object at all.
  for (const char* text : {R"({"lastAlt": 3, "lastLat")", R"({"lastAlt": 3, "tooltipHistory": 1})", "null"}) {
    preferences.SetString("UserSettings", text);
    UserSettings settings;
    EXPECT_FALSE(LocalStorage::Read(settings) || settings.IsSucceed) << text;
    // The 3 that stood before the damage must not stick: the default 17 remains.
    EXPECT_EQ(settings.lastAlt, 17) << text;
  }
}

TEST_F(LocalStorageTest, CredentialsAreSealed) {
  const UserCredentials credentials{.Name = "ann@example.com", .PasswordHash = "0123456789abcdef"};
  LocalStorage::Save(credentials);
  EXPECT_FALSE(OnDisk("UserCredentials").contains(credentials.PasswordHash));
  EXPECT_EQ(LocalStorage::Read<UserCredentials>().PasswordHash, credentials.PasswordHash);

  // Readable text in place of the sealed form is refused, even though its content is right.
  preferences.SetString("UserCredentials", credentials.To());
  EXPECT_FALSE(LocalStorage::Read<UserCredentials>().IsSucceed);
}

TEST(UserSettings, KeepsTheFiveNewestSearchesOnceEach) {
  UserSettings settings;
  // After f the list is f, e, d, c, b, and a has dropped out. The next c moves to the front, and
  // the last one changes nothing.
  for (const char* search : {"a", "b", "c", "d", "e", "f", "c", "c"}) settings.AddToSearchHistory("tags", search);
  EXPECT_EQ(settings.GetCleanSearchHistory("tags"), (List<QString>{"c", "f", "e", "d", "b"}));
  // Categories are case-sensitive, and an empty list counts as false.
  EXPECT_FALSE(settings.GetCleanSearchHistory("Tags"));
}

}  // namespace
