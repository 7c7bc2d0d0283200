/*
 * Passes a video's play and stop events on with their original sender, by which the list's owner
 * recognizes the video.
 */
#include "feed/explore/cells/v3_base_post.h"

#include "posts/attachments/post_graphic_item_base.h"

void V3BasePost::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  const bool fromVideo = evName == AttachmentEvents::VIDEO_PLAY || evName == AttachmentEvents::VIDEO_STOP;
  if (fromVideo && listener) listener->OnEvent(sender, evName, args);
}

#include "moc_v3_base_post.cpp"
