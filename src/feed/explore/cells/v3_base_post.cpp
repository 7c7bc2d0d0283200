#include "feed/explore/cells/v3_base_post.h"

#include "posts/attachments/post_graphic_item_base.h"

V3BasePost::V3BasePost() {
  // Passes on that a video of the cell plays or stops, with the video's view as the sender.
  for (const char* name : {AttachmentEvents::VIDEO_PLAY, AttachmentEvents::VIDEO_STOP}) {
    events.On(name, [this, name](QObject* video) {
      if (listener) listener->OnEvent(video, name, {});
    });
  }
}

#include "moc_v3_base_post.cpp"
