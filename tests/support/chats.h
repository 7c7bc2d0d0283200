#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "core/data/conversation_data.h"
#include "core/data/post_data.h"
#include "core/data/wall_data.h"
#include "support/harness.h"

/// Steps that the chat tests and the gallery share. The user is Maya.
namespace Chats {

inline const QString PIZZA = "Friday pizza crew";
inline const QString SAIL = "Sunday sail";

inline Ref<ConversationData> Find(Harness& app, const QString& title) {
  return app.server.Get<List<Ref<ConversationData>>>(Town::MAYA, "/v1/Conversations").Find([&](const auto& chat) {
    return chat->title == title;
  });
}

inline Ref<WallData> PlaceOf(Harness& app, const ConversationData& chat) {
  return app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + chat.wallId);
}

/// Newest first.
inline List<Ref<PostData>> Messages(Harness& app, const ConversationData& chat) {
  return app.server.Get<PostRootData>(Town::MAYA, "/v1/Walls/" + chat.id + "/Posts").data;
}

/// Jonas writes, past the app.
inline QJsonValue JonasSays(Harness& app, const ConversationData& chat, const QString& text) {
  return app.server.Call(Town::JONAS, "POST /v1/Walls/" + chat.id + "/Posts", QJsonObject{{"text", text}});
}

/// A chat with nobody in it but its creator.
inline Ref<ConversationData> CreateLonely(Harness& app, const QString& title) {
  const auto at = PlaceOf(app, *Find(app, SAIL))->indicatorPosition;
  const QJsonObject location{{"latitude", at->latitude}, {"longitude", at->longitude}};
  app.server.Call(Town::MAYA, "POST /v1/Conversations",
                  QJsonObject{{"title", title}, {"location", location}, {"users", QJsonArray()}});
  return Find(app, title);
}

/// Signs in and opens a chat by way of the list.
inline Ref<ConversationData> Open(Harness& app, const QString& title) {
  app.SignIn();
  app.Open("V3ConversationsList");
  app.Tap(title);
  app.Settle();
  return Find(app, title);
}

/// Turns the wheel towards the older messages until this one is in view.
inline void ScrollBackTo(Harness& app, const QString& text) {
  for (int turn = 0; turn < 80 && !app.Find(text); ++turn) {
    app.Wheel(app.Centre(), 2);
    app.Step(0.3);
  }
  app.Settle();
  EXPECT_TRUE(app.Sees(text));
}

/// Puts a photo of each colour into the device's gallery.
inline void FillGallery(Harness& app, const List<QColor>& colors) {
  for (const QColor& color : colors) {
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(color);
    const QString path = QDir(app.DataDir()).filePath(color.name().mid(1) + ".png");
    photo.save(path);
    app.platform.gallery.images << path;
  }
}

}  // namespace Chats
