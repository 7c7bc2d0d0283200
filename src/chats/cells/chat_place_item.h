#pragma once

#include "chats/cells/v2_base_chat_item.h"
#include "core/data/post_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "posts/attachments/post_graphic_item_pooler.h"

/// A cell whose message may have a picture and belong to a place.
class ChatPlaceItem : public V2BaseChatItem, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  FIELD(PostGraphicItemPooler*, graphicItemPooler)
  FIELD(QQuickItem*, attachmentPanel)

 public:
  /// The view of the first attachment, if there is one.
  PostGraphicItemBase* AttachmentView() const { return postGraphicController; }

 protected:
  /// Takes the message and shows its time and its first attachment.
  void Bind(const Ref<PostData>& post, const QString& reloadTag);
  /// The answer stays with the message, and shows if the cell still has that message. An absent point asks nothing.
  void LookUpWall(const Ref<GeoPointData>& point);
  /// Minimizes the chat and pins `position`, once the message's place is known.
  void ShowOnMap(const Ref<GeoPointData>& position);
  virtual void ShowAddress(const QString& address) = 0;
  static bool IsAtPin(const Ref<GeoPointData>& point, const Ref<SimpleWallData>& wall);

  Ref<PostData> postData;

 private:
  Task MeasureNextFrame(QString reloadTag);

  Weak<PostGraphicItemBase> postGraphicController;
};
