/*
 * Tells clients how to load the map, serves the leaderboard and takes in uploads and reports of
 * use. Sessions, usage events and feedback all end in the journal. UploadAttachment is the first
 * of two steps: it returns an id, which a later post names to have the file attached.
 */
#include "base/secrets.h"
#include "model/documents.h"
#include "model/journal.h"
#include "model/media.h"
#include "resources/routes.h"

namespace {

constexpr int CUSTOM_MAP_SOURCE = 2;
constexpr int APP_VERSION = 3005002;

QJsonObject Configuration(Call& call) {
  const bool osm = call.settings.osmTiles;
  // The size has to fit the tile source chosen below: OpenStreetMap serves tiles of 256 pixels,
  // while the server's own are announced as 512.
  const int tileSize = osm ? 256 : 512;
  return {{"MapSource", CUSTOM_MAP_SOURCE},
          {"MapSourceCustomUrl", (osm ? "https://tile.openstreetmap.org" : call.Url("/tiles")) + "/{z}/{x}/{y}.png"},
          {"MapWidth", tileSize},
          {"MapHeight", tileSize},
          {"iosLatestVersion", APP_VERSION},
          {"iosSupportedVersion", APP_VERSION},
          {"iosStoreLink", ""},
          {"androidLatestVersion", APP_VERSION},
          {"androidSupportedVersion", APP_VERSION},
          {"androidStoreLink", ""}};
}

QJsonObject Leaderboard(Call& call) {
  // These fields give the answer its basic shape, to which the stored document is added.
  return Merged({{"lastUpdate", TimeText(call.now)}, {"isFinalResult", false}, {"data", QJsonArray()}},
                ReadDocument(call.db, Document::Leaderboard));
}

void TrackUsage(Call& call) {
  // The whole body is recorded along with the name, so further fields of the event are kept.
  WriteJournal(call, "usage", call.Body().Filled("name", "A name is required"), call.body);
}

void TakeFeedback(Call& call) {
  WriteJournal(call, "feedback", call.Body().Filled("text", "A text is required", Limit::POST_TEXT));
}

QString UploadAttachment(Call& call) {
  const Media media = StoreUpload(call);
  const QString id = NewId();
  // Records the caller as owner, because Attach accepts an attachment only from the user who
  // uploaded it.
  call.db.Run("INSERT INTO attachments VALUES (?, ?, ?, ?)", {id, call.me, media.path, int(media.type)});
  return id;
}

}  // namespace

void AddSystemRoutes(Router& router) {
  router.Add("GET /v1/Systems", Who::Open, [](Call&) {});
  router.Add("GET /Systems/Configuration", Who::Open, Configuration);
  router.Add("POST /Sessions/Start", Who::Any, [](Call& call) { WriteJournal(call, "session", "start"); });
  router.Add("POST /Sessions/End", Who::Any, [](Call& call) { WriteJournal(call, "session", "end"); });
  router.Add("POST /UsageEvents", Who::Any, TrackUsage);
  router.Add("POST /Feedback", Who::Any, TakeFeedback);
  router.Add("GET /Leaderboard", Who::Any, Leaderboard);
  router.Add("POST /Attachments", Who::User, UploadAttachment, Body::Media);
}
