/*
 * Declares the popup that lists a post's likes and a compact item for a single like. The popup
 * listens to its rows and passes what they send to its event table, while the item opens the
 * profile by itself.
 */
#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// The users who like a post.

class PostLikesPopup : public UIPopupBase, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, getLikesList)
  FIELD(QQuickItem*, likesListRoot)
  FIELD(QQmlComponent*, likesListItem)
  FIELD(Label*, totalLikesText)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

 private:
  Task LoadLikes(QString wallId, QString postId);
  void AddRow(const PostLikesData& like);
  void ShowTotal(int count);
  EventTable Events();
  // Built along with the popup, so the handlers are in place before Setup can add a row.
  EventTable events = Events();
};

/// A compact row for one like, which opens its user's profile.
class PostLikesItem : public Component {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(UrlImage*, avatar)

 public:
  void Setup(const PostLikesData& like);
  Q_INVOKABLE void OnPressed();

 private:
  // Kept from Setup for a later press; empty until then.
  QString userId;
};
