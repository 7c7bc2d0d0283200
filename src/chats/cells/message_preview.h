#pragma once

#include "core/data/post_data.h"
#include "core/events/event_table.h"
#include "posts/attachments/post_graphic_item_base.h"

/// Opens all attachments of a message whose bubble shows only the first; the others' views are made just for that.
class MessagePreview : public Component, public ICustomEventListener {
  Q_OBJECT
  /// An unseen item, of the picture's size, in which the other views load.
  FIELD(QQuickItem*, backstage)
  /// What the viewer shrinks onto.
  FIELD(QQuickItem*, attachmentPanel)

 public:
  /// The bubble has another message: a wait for the earlier one ends.
  void Reset();
  /// Waits behind the loading icon until every attachment has loaded; gives up when one fails or takes too long.
  void Open(const Ref<PostData>& post, PostGraphicItemBase* first);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  /// The other views' news about their videos: the view and the event's name.
  Event<QObject*, QString> onVideoEvent;

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  void MakeOtherViews(const PostData& post);
  void DestroyOtherViews();
  Task OpenOnceLoaded(PostGraphicItemBase* first);

  AttachmentViews tempAttachments;
  Routine wait;
  bool firstFailed = false;
  bool otherFailed = false;
  EventTable events = Events();
};
