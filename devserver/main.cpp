/*
 * Starts the server from the command line. main parses the options, and Serve turns them into
 * Settings, erases the old data if asked, and builds the Backend, which fills a new data folder in
 * its constructor. A Server is then set on top and the event loop runs until the application
 * quits. A std::exception from Serve is printed by main and gives exit status 1.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include "backend.h"
#include "net/server.h"
#include "town/sample_town.h"

namespace {

void AddOptions(QCommandLineParser& parser) {
  // The defaults shown in the help come from Settings itself, so the two cannot drift apart.
  const Settings defaults;
  const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  parser.setApplicationDescription("The local stand-in for Tirvo's server.");
  parser.addHelpOption();
  parser.addOptions({
      {"port", "The loopback port; 0 picks a free one.", "N", QString::number(defaults.port)},
      {"data-dir", "Where the database and the uploads are kept.", "DIR", dataDir},
      {"reset", "Start again from the sample town."},
      {"seed-only", "Prepare the data folder and exit."},
      {"tiles", "The map's source: drawn or osm.", "SOURCE", "drawn"},
      {"cheap-hashes", "Hash new passwords with the lowest limits, for tests."},
      {"log-requests", "Print the method, path and status of each request."},
      {"client-id", "The id that the app must send.", "TEXT", defaults.clientId},
      {"client-secret", "The secret that the app must send.", "TEXT", defaults.clientSecret},
      {"sample-password", "The password of the sample accounts.", "TEXT", defaults.samplePassword},
      {"official-wall", "The id of the official wall.", "GUID", defaults.officialWallId},
  });
}

Settings ReadSettings(const QCommandLineParser& parser) {
  bool isPort = false;
  // toUShort reports failure instead of wrapping, so 70000 and -1 are refused like plain words.
  const quint16 port = parser.value("port").toUShort(&isPort);
  if (!isPort) throw std::runtime_error("--port takes a number from 0 to 65535");
  const QString tiles = parser.value("tiles");
  if (tiles != "drawn" && tiles != "osm") throw std::runtime_error("--tiles takes drawn or osm");
  // Designated initialisers must follow the order in which Settings declares its members.
  return {.port = port,
          .dataDir = parser.value("data-dir"),
          .osmTiles = tiles == "osm",
          .cheapHashes = parser.isSet("cheap-hashes"),
          .logRequests = parser.isSet("log-requests"),
          .clientId = parser.value("client-id"),
          .clientSecret = parser.value("client-secret"),
          .samplePassword = parser.value("sample-password"),
          .officialWallId = parser.value("official-wall")};
}

int Serve(const QCommandLineParser& parser) {
  // Comes before the erasing, so a mistyped --port or --tiles stops the program while the old data
  // is still there.
  const Settings settings = ReadSettings(parser);
  // Must happen before the Backend opens the database; its constructor then finds a new folder and
  // seeds it.
  if (parser.isSet("reset")) Backend::Erase(settings.dataDir);
  Backend backend(settings, SampleTown(settings.dataDir));
  if (parser.isSet("seed-only")) return 0;
  const Server server(backend);
  Say("listening on " + backend.origin);
  for (const QString& line : SampleTownWelcome(backend.db, settings)) Say(line);
  return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text needs a GUI application, but never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  // Needs the application to exist, because the default data folder is built from the
  // application's name.
  AddOptions(parser);
  // Ends the program itself after --help or an unknown option, so Serve sees only options that are
  // declared.
  parser.process(application);
  try {
    return Serve(parser);
  } catch (const std::exception& error) {
    qCritical("%s", error.what());
    return 1;
  }
}
