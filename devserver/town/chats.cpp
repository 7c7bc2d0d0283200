/*
 * Fills the sample town with conversations about places. Each chat is opened at a place by its
 * first author, gets a message with a map picture, and then plays its remaining lines in file
 * order. Places are looked up by the id made from their name and people by handle, so both have to
 * be seeded before the chats.
 */
#include <QPainter>

#include "art/encoding.h"
#include "base/database.h"
#include "base/json.h"
#include "tiles/tile_store.h"
#include "tiles/world.h"
#include "town/sample_town.h"
#include "town/script.h"

namespace {

QByteArray MapSnapshot(GeoPoint centre) {
  QImage snapshot(800, 600, QImage::Format_RGB32);
  QRect view = snapshot.rect();
  // Taking the corner away again gives pixels counted from the world's north-west corner, the same
  // count that tile numbers use at PLAN_ZOOM.
  view.moveCenter((ToPlan({centre.latitude, centre.longitude}) - WorldCorner()).toPoint());
  QPainter painter(&snapshot);
  // Both ends are included: a view from 1000 to 1799 needs tiles 1 to 3, and tile 1 is then
  // painted at 512 - 1000 = -488, partly outside the picture.
  const QRect tiles(QPoint(view.left() / TILE_SIZE, view.top() / TILE_SIZE),
                    QPoint(view.right() / TILE_SIZE, view.bottom() / TILE_SIZE));
  ForEachCell(tiles, [&](QPoint tile) {
    painter.drawImage(tile * TILE_SIZE - view.topLeft(), DrawTile(PLAN_ZOOM, tile.x(), tile.y()));
  });
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 8));
  painter.setBrush(QColor(0x0094DA));
  painter.drawEllipse(snapshot.rect().center(), 24, 24);
  painter.end();
  return EncodeJpeg(snapshot);
}

GeoPoint PlaceNamed(Town& town, const QString& name) {
  return town.seeder.Db().One("SELECT * FROM walls WHERE id = ?", {SampleWallId(name)}).Position();
}

/// Sends a message that points at a place, as the app does: a tag after the text, and a picture of the map.
void SendPlace(Town& town, const QString& chatId, ScriptLine line, const char* tag, GeoPoint point) {
  line.text += QString("<%1 %2/>").arg(tag, WriteJson(point.ToJson()));
  // The upload comes first because the message has to carry its result.
  const QJsonValue snapshot = town.seeder.Upload(town.Person(line.author), "POST /Attachments", MapSnapshot(point));
  Publish(town, chatId, line, {{"attchmentIds", QJsonArray{snapshot}}, {"geoPointTag", point.ToJson()}});
}

void Send(Town& town, const QString& chatId, ScriptLine line) {
  // Whoever writes has read what came before.
  town.seeder.Db().Run("UPDATE chat_members SET unread = 0 WHERE chat_id = ? AND user_id = ?",
                       {chatId, town.Person(line.author)});
  if (line.words.contains("place")) {
    // Takes the place's name out of the media list, so that it is not left there as a picture.
    // `line` is a copy, so the caller's stays whole.
    const GeoPoint point = PlaceNamed(town, line.media.takeFirst());
    SendPlace(town, chatId, line, "locationSharing", point);
    return;
  }
  if (line.words.contains("adds")) {
    // For such a line the text is the handle of the person added; it is read here before the tag
    // replaces it.
    const QString id = town.Person(line.text);
    const QJsonValue name = town.seeder.Invoke(id, "GET /Me")["name"];
    line.text =
        "<addRemoveMember " + WriteJson(QJsonObject{{"isAdd", true}, {"userId", id}, {"userName", name}}) + "/>";
  }
  Publish(town, chatId, line);
}

}  // namespace

void SeedChats(Town& town) {
  for (const QJsonObject& chat : Records(ReadTownFile("chats")["chats"])) {
    const ScriptLine opening(chat["opened"].toString());
    const GeoPoint point = PlaceNamed(town, chat["place"].toString());
    // The clock is set before the conversation is created, so that it opens at the age given in
    // its first line.
    town.seeder.SetNow(town.When(opening.age));
    const QJsonObject body{
        {"title", chat["title"]}, {"location", point.ToJson()}, {"users", town.People(chat["with"])}};
    const QString id =
        town.seeder.Invoke(town.Person(opening.author), "POST /Conversations", {}, body)["id"].toString();
    SendPlace(town, id, opening, "wallMove", point);
    for (const QString& line : Texts(chat["messages"])) Send(town, id, ScriptLine(line));
  }
}
