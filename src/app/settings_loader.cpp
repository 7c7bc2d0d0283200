/*
 * Builds the settings in layers: the user's file is laid over the built-in JSON, command-line
 * flags replace single values, and Parse turns the result into typed settings. The built-in file
 * is also the schema, since a key of the user's file must exist there with the same JSON type.
 * Helpers report a mistake by throwing BadSetting, which Load turns into an EarlyExit.
 */
#include "app/settings_loader.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "platform/files.h"

namespace {

// Any code other than 0 makes main print the text to the error stream.
constexpr int USAGE_ERROR = 2;
// The prefix ":/" means a Qt resource inside the program, so no installed file is needed.
constexpr auto BUILT_IN_FILE = ":/content/settings.json";
constexpr auto HELP = R"(Usage: tirvo [--server URL] [--data-dir DIR] [--location LAT,LON] [LINK]

  --server URL        the server's address: https, or http on this computer
  --data-dir DIR      keep the account, preferences and cache in DIR
  --location LAT,LON  be at this position, in degrees
  --help              show this text
  --version           show the version
  LINK                a shared Tirvo link to open

Lasting settings go in %1)";

// Thrown by the helpers below. Load catches it, while Defaults lets it through to its caller.
struct BadSetting {
  QString message;
};

QString StandardFolder(QStandardPaths::StandardLocation kind) {
  return QStandardPaths::writableLocation(kind) + "/tirvo";
}

GeoPoint ParseLocation(const QString& text) {
  const QStringList numbers = text.split(',');
  bool hasLatitude = false;
  bool hasLongitude = false;
  // For a missing part value() gives an empty text, which fails to convert, so "52.5" is refused
  // without reading past the list.
  const GeoPoint point{numbers.value(0).toDouble(&hasLatitude), numbers.value(1).toDouble(&hasLongitude)};
  // "52.5,13.4" passes and "95,10" does not. The text "nan" converts to a number but fails these
  // comparisons, so it is refused as well.
  const bool onEarth = std::abs(point.latitude) <= 90 && std::abs(point.longitude) <= 180;
  if (numbers.size() == 2 && hasLatitude && hasLongitude && onEarth) return point;
  throw BadSetting{QString("the location \"%1\" is not LAT,LON in degrees").arg(text)};
}

// Returns the text without its trailing slashes, so an address ending in "/api//" ends in "/api".
// A query or a fragment is refused, because what is appended to the address would land behind it.
QString ParseServer(QString text) {
  const QUrl url(text, QUrl::StrictMode);
  // QHostAddress only parses IP literals and looks no name up. Any host name but localhost gives a
  // null address, which is not loopback, and so needs https.
  const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  const bool safe = url.scheme() == "https" || (url.scheme() == "http" && loopback);
  if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !safe) {
    throw BadSetting{QString("the server \"%1\" is not an https address, or an http one on this computer").arg(text)};
  }
  while (text.endsWith('/')) text.chop(1);
  return text;
}

// The messages leave out the path; WithUserFile puts it in front of them.
QJsonObject ReadObject(const QString& path) {
  const auto content = Files::Read(path);
  if (!content) throw BadSetting{"cannot be read"};
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(*content, &error);
  if (error.error) throw BadSetting{QString("%1 at byte %2").arg(error.errorString()).arg(error.offset)};
  if (!document.isObject()) throw BadSetting{"is not a JSON object"};
  return document.object();
}

/// Lays `changes` over `values`, which also say what settings there are and of which type.
QJsonObject Overlay(QJsonObject values, const QJsonObject& changes) {
  for (const QString& key : changes.keys()) {
    const QJsonValue old = values.value(key);
    const QJsonValue change = changes.value(key);
    if (old.isUndefined()) throw BadSetting{QString("\"%1\" is not a setting").arg(key)};
    // JSON types must match exactly: where the built-in value is "5", a bare 5 is refused. The
    // message calls everything that is not an object a text.
    if (old.type() != change.type()) {
      throw BadSetting{QString("\"%1\" must be %2").arg(key, old.isObject() ? "an object" : "a text")};
    }
    // Objects are merged key by key, so a file that sets only baseLink in "links" keeps the other
    // links. The same check applies inside them: a tile provider can be changed there, but a new
    // name is refused.
    values[key] = old.isObject() ? Overlay(old.toObject(), change.toObject()) : change;
  }
  return values;
}

QJsonObject WithUserFile(const QJsonObject& values, const QString& path) {
  // Having no user file is normal and leaves the built-in values as they are.
  if (!QFile::exists(path)) return values;
  try {
    return Overlay(values, ReadObject(path));
  } catch (const BadSetting& bad) {
    throw BadSetting{path + ": " + bad.message};
  }
}

LinkSettings ParseLinks(const QJsonObject& links) {
  return {.baseLink = links["baseLink"].toString(),
          .dynamicLinkURIPrefix = links["dynamicLinkURIPrefix"].toString(),
          .offlineLink = links["offlineLink"].toString(),
          .androidBundleID = links["androidBundleID"].toString(),
          .iosBundleID = links["iosBundleID"].toString(),
          .appStoreID = links["appStoreID"].toString()};
}

Settings Parse(const QJsonObject& values) {
  const auto text = [&](const char* key) { return values[key].toString(); };
  // An empty text counts as unset and takes the fallback. A relative path is resolved against the
  // working directory.
  const auto path = [&](const char* key, const QString& fallback) {
    return text(key).isEmpty() ? fallback : QDir(text(key)).absolutePath();
  };
  // The cache folder and the contacts file are filled in afterwards, since their fallbacks build
  // on the data folder settled here.
  Settings settings{.serverUrl = ParseServer(text("server")),
                    .clientId = text("clientId"),
                    .clientSecret = text("clientSecret"),
                    .appVersion = text("appVersion"),
                    .dataDir = path("dataDir", StandardFolder(QStandardPaths::GenericDataLocation)),
                    .links = ParseLinks(values["links"].toObject()),
                    .externalMapSite = text("externalMapSite"),
                    .googleWebClientId = text("googleWebClientId"),
                    .pushServiceAppId = text("pushServiceAppId"),
                    .officialWallId = text("officialWallId")};
  // A chosen data folder takes the cache along: "/tmp/t" gives "/tmp/t/cache", unless cacheDir is
  // set itself. Without one, the cache goes to the system's usual cache location.
  const bool standard = text("dataDir").isEmpty();
  settings.cacheDir =
      path("cacheDir", standard ? StandardFolder(QStandardPaths::GenericCacheLocation) : settings.dataDir + "/cache");
  settings.contactsFile = path("contactsFile", settings.dataDir + "/contacts.vcf");
  if (!text("location").isEmpty()) settings.location = ParseLocation(text("location"));
  const QJsonObject providers = values["tileProviders"].toObject();
  for (const QString& name : providers.keys()) settings.tileProviders[name] = providers[name].toString();
  const QJsonObject pages = values["socialPages"].toObject();
  for (const QString& name : pages.keys()) {
    settings.socialPages[name] = {pages[name]["app"].toString(), pages[name]["web"].toString()};
  }
  return settings;
}

// The order decides what wins and what can fail. The built-in file is read first because the
// version text needs it, and help and version return before the user's file is read, so a mistake
// in that file cannot hide them. Flags come after the file and therefore override it.
std::variant<Settings, EarlyExit> LoadOrThrow(const QStringList& arguments, const QString& userFile) {
  // Maps each flag to its key in the JSON; the two differ for "data-dir" and "dataDir".
  const QMap<QString, QString> keysByFlag{{"server", "server"}, {"data-dir", "dataDir"}, {"location", "location"}};
  QCommandLineParser parser;
  parser.addOptions({QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("version")});
  // Naming a value makes the parser expect one after the flag; without the name the flag would be
  // a plain switch.
  for (const QString& flag : keysByFlag.keys()) parser.addOption({flag, {}, "value"});
  if (!parser.parse(arguments)) throw BadSetting{parser.errorText() + " Try --help."};

  QJsonObject values = ReadObject(BUILT_IN_FILE);
  if (parser.isSet("help")) return EarlyExit{QString(HELP).arg(userFile)};
  if (parser.isSet("version")) return EarlyExit{"Tirvo " + values["appVersion"].toString()};
  if (parser.positionalArguments().size() > 1) throw BadSetting{"only one link can be opened"};

  values = WithUserFile(values, userFile);
  // These values bypass Overlay, so they are checked only in Parse, like those of the files.
  for (const auto& [flag, key] : keysByFlag.asKeyValueRange()) {
    if (parser.isSet(flag)) values[key] = parser.value(flag);
  }
  Settings settings = Parse(values);
  // Empty when no link was given.
  settings.launchLink = parser.positionalArguments().value(0);
  // Also succeeds when the folder exists already. Defaults does not get here and creates no
  // folder.
  if (!QDir().mkpath(settings.dataDir)) throw BadSetting{"cannot create the data folder " + settings.dataDir};
  return settings;
}

}  // namespace

std::variant<Settings, EarlyExit> SettingsLoader::Load(const QStringList& arguments, const QString& userFile) {
  try {
    return LoadOrThrow(arguments, userFile);
  } catch (const BadSetting& bad) {
    // simplified() folds line breaks and runs of blanks into single blanks, which keeps the text
    // to one line.
    return EarlyExit{"tirvo: " + bad.message.simplified(), USAGE_ERROR};
  }
}

Settings SettingsLoader::Defaults(const QString& dataDir) {
  // Going through Overlay requires the built-in file to have "dataDir" as a text.
  return Parse(Overlay(ReadObject(BUILT_IN_FILE), {{"dataDir", dataDir}}));
}

QString SettingsLoader::UserFile() { return StandardFolder(QStandardPaths::GenericConfigLocation) + "/settings.json"; }
