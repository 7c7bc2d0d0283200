#include <QTemporaryDir>

#include "app/settings_loader.h"
#include "platform/files.h"

namespace {

struct SettingsTest : testing::Test {
  std::variant<Settings, EarlyExit> Load(const QStringList& flags, const QByteArray& userFile = "{}") {
    Files::Write(folder.filePath("settings.json"), userFile);
    return SettingsLoader::Load(QStringList{"tirvo", "--data-dir", folder.path()} + flags,
                                folder.filePath("settings.json"));
  }

  QTemporaryDir folder;
};

TEST_F(SettingsTest, FlagsOverrideTheUsersFileWhichOverridesTheBuiltInValues) {
  const auto settings = std::get<Settings>(
      Load({"--server", "https://flag.example/", "--location", "-33.9,18.4", "https://tirvo.example/OpenUserProfile/1"},
           R"({"server": "https://file.example", "clientSecret": "mine", "links": {"appStoreID": "7"}})"));
  EXPECT_EQ(settings.serverUrl, "https://flag.example");
  EXPECT_EQ(settings.clientSecret, "mine");
  EXPECT_EQ(settings.clientId, "tirvo-app");
  EXPECT_EQ(settings.links.appStoreID, "7");
  EXPECT_EQ(settings.links.baseLink, "https://tirvo.example");
  EXPECT_EQ(settings.location, (GeoPoint{-33.9, 18.4}));
  EXPECT_EQ(settings.launchLink, "https://tirvo.example/OpenUserProfile/1");
  EXPECT_TRUE(settings.cacheDir.startsWith(folder.path()));
}

TEST_F(SettingsTest, WhatIsWrongIsSaidInOneLine) {
  const struct {
    QStringList flags;
    QByteArray file;
    const char* mention;
  } cases[] = {{{"--sever", "x"}, "{}", "sever"},
               {{"--server"}, "{}", "--server"},
               {{"--server", "http://example.com"}, "{}", "https"},
               {{"--server", "http://127.0.0.1.example.com"}, "{}", "https"},
               {{"--location", "91,0"}, "{}", "LAT,LON"},
               {{"--location", "nan,0"}, "{}", "LAT,LON"},
               {{"--data-dir", "/dev/null/data"}, "{}", "data folder"},
               {{"one", "two"}, "{}", "one link"},
               {{}, "{\n\"server\"", "settings.json"},
               {{}, R"({"links": {"basLink": ""}})", "basLink"},
               {{}, R"({"server": 5})", "must be a text"}};
  for (const auto& [flags, file, mention] : cases) {
    const auto exit = std::get<EarlyExit>(Load(flags, file));
    EXPECT_NE(exit.code, 0);
    EXPECT_THAT(exit.text.toStdString(), AllOf(testing::HasSubstr(mention), Not(testing::HasSubstr("\n"))));
  }
}

TEST_F(SettingsTest, HelpAndVersionWorkWhateverTheFileHolds) {
  EXPECT_EQ(std::get<EarlyExit>(Load({"--help"}, "broken")).code, 0);
  EXPECT_EQ(std::get<EarlyExit>(Load({"--version"}, "broken")).text, "Tirvo 3.5.2");
}

}  // namespace
