#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_system.h"
#include "engine/text/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/images/url_image.h"

/// A post's author, age and counters with the actions behind them, as the feed and the place's cards show them.
class PostControls : public Component, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, likeRequest)
  FIELD(PathItemAsset*, dislikeRequest)
  FIELD(UrlImage*, profileIcon)
  FIELD(Label*, userName)
  FIELD(Label*, postDateLabel)
  FIELD(Label*, likesCount)
  FIELD(Label*, repliesCount)
  FIELD(Toggle*, likeToggle)

 public:
  PostControls();
  void Show(Ref<PostData> post, Ref<SimpleWallData> wall);
  /// Follows the comments panel's news.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

  Q_INVOKABLE void OnLikeClick();
  Q_INVOKABLE void OnLikesCountClick();
  Q_INVOKABLE void OnCommentsClick();
  Q_INVOKABLE void OnAuthorClick();
  Q_INVOKABLE virtual void OnMoreClick();

 protected:
  QString WallId() const { return wallData ? wallData->id : EMPTY_GUID; }

  Inject<IUISystem> uiSystem;
  Ref<PostData> postData;
  Ref<SimpleWallData> wallData;
  /// A subclass binds its own events here in its constructor.
  EventTable events;

 private:
  void CountComments(int change);
  void UpdateValues();
};
