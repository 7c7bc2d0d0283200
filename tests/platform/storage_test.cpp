#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>

#include "platform/desktop/diagnostics/local_reports.h"
#include "platform/desktop/storage/device_keys.h"
#include "platform/desktop/storage/sodium_secrets.h"
#include "platform/files.h"

namespace {

struct StorageTest : testing::Test {
  QString Path(const QString& name) const { return folder.filePath(name); }
  QByteArray Content(const QString& name) const { return Files::Read(Path(name)).value_or(""); }

  QTemporaryDir folder;
};

TEST_F(StorageTest, PreferencesOutlastTheRunAndKeepTheirTypes) {
  {
    FilePreferences preferences(Path("new/preferences"));
    preferences.SetString("name", "Zoë \"Z\"");
    preferences.SetInt("level", -3);
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
  }
  const FilePreferences preferences(Path("new/preferences"));
  EXPECT_EQ(preferences.GetString("name"), "Zoë \"Z\"");
  EXPECT_EQ(preferences.GetInt("level"), -3);
  EXPECT_EQ(preferences.GetInt("name", 7), 7);
  EXPECT_FALSE(preferences.HasKey("gone"));
}

/// The limit on a file's size stops the write part of the way, and its signal then kills the process outright.
void SaveAndBeKilledHalfway(FilePreferences& preferences) {
  const rlimit limit{50'000, 50'000};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
  preferences.SetString("value", QString(100'000, 'x'));
  preferences.Save();
}

TEST_F(StorageTest, AKillInMidWriteLeavesTheOldPreferences) {
  FilePreferences preferences(Path("preferences"));
  preferences.SetString("value", "old");
  ASSERT_TRUE(preferences.Save());

  EXPECT_EXIT(SaveAndBeKilledHalfway(preferences), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(FilePreferences(Path("preferences")).GetString("value"), "old");
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  Files::Write(Path("preferences"), "{\"value\": \"ol");
  EXPECT_FALSE(FilePreferences(Path("preferences")).HasKey("value"));
  EXPECT_EQ(Content("preferences.damaged"), "{\"value\": \"ol");
}

TEST_F(StorageTest, ASealedSecretOpensOnlyUnchangedAndWithItsKey) {
  const QString sealed = SodiumSecrets(Path("key")).Seal("pässword");
  const SodiumSecrets secrets(Path("key"));
  EXPECT_EQ(secrets.Open(sealed), "pässword");
  EXPECT_EQ(secrets.Open(secrets.Seal("")), "");
  EXPECT_NE(secrets.Seal("pässword"), sealed);

  QString altered = sealed;
  altered[40] = altered[40] == 'A' ? 'B' : 'A';
  for (const QString& bad : {altered, sealed.left(20), QString("pässword"), QString()}) EXPECT_FALSE(secrets.Open(bad));
  EXPECT_FALSE(SodiumSecrets(Path("other key")).Open(sealed));
  EXPECT_FALSE(QFile::permissions(Path("key")).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(StorageTest, DeviceKeysAreStableAndNotStoredInTheClear) {
  const SodiumSecrets secrets(Path("key"));
  const QString id = DeviceKeys(Path("device"), secrets).Get("id");
  DeviceKeys keys(Path("device"), secrets);
  EXPECT_EQ(keys.Get("id"), id);
  EXPECT_NE(keys.Get("token"), id);
  EXPECT_FALSE(Content("device").contains(id.toUtf8()));
}

TEST_F(StorageTest, TheLogTakesMessagesWhileItLivesAndExceptionsAreReported) {
  {
    LogFile log(Path("log"));
    const LocalReports reports(Path("reports"), log);
    Log::Info("ordinary");
    Guarded([] { Fail("broken handler"); });
  }
  Log::Info("too late");
  EXPECT_TRUE(Content("log").contains("info tirvo: ordinary"));
  EXPECT_FALSE(Content("log").contains("too late"));
  EXPECT_TRUE(Content("reports").contains("failure broken handler"));
  EXPECT_FALSE(Content("reports").contains("ordinary"));
}

}  // namespace
