/*
 * Stages the media viewers on real attachments of the sample town. A shared helper builds a post
 * from one photo, one video and one animation, puts a carousel on the front panel and waits until
 * all are loaded. The screens then open a viewer from that carousel or take a picture out of it.
 */
#include "core/helpers/popup_paths.h"
#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_system.h"
#include "engine/engine.h"
#include "gallery/gallery.h"
#include "posts/attachments/attachment_carousel.h"
#include "support/stage.h"

namespace {

/// Shows a photo, a video and an animation of the sample town, and waits for them.
AttachmentCarousel* ShowSampleMedia(Harness& app) {
  PostData post;
  for (const MediaType type : {MediaType::Photo, MediaType::Video, MediaType::Gif}) {
    // Relies on the sample data holding at least one attachment of each type, as the first row is
    // read unchecked. Its path is relative, hence the server's address in front.
    const QJsonArray rows = app.server.Query(Format("SELECT path FROM attachments WHERE media_type = {0}", type));
    post.attachments.push_back(MakeRef<Attachments>({app.server.Url() + rows[0]["path"].toString(), type}));
  }
  auto* carousel = Objects::GetComponent<AttachmentCarousel>(
      LoadQml("import \"qrc:/content/posts/attachments\"\nCarousel { y: 600; width: 1080; height: 810 }",
              Objects::Find("FrontalPanel")));
  carousel->Show(post);
  EXPECT_TRUE(app.WaitUntil([=] { return std::ranges::all_of(carousel->Views(), &PostGraphicItemBase::IsLoaded); }));
  return carousel;
}

}  // namespace

SCREEN("V2FullScreenViewer") {
  AttachmentCarousel* carousel = ShowSampleMedia(app);
  // One page on from the photo is the video, by the order in which the helper adds the types.
  carousel->Pager()->NextScreen();
  app.Settle();
  app.Shot("V2FullScreenViewer-carousel");
  carousel->OpenViewer(carousel->CurrentView());
  app.Settle();
  app.Shot("V2FullScreenViewer-video");
  app.Drag({100, 1200}, {900, 1200});
}

SCREEN("V2PreviewImagePopup") {
  // View 0 is the photo. Its preview can be taken at once because the helper has waited for
  // loading.
  const QImage photo = ShowSampleMedia(app)->Views()[0]->GetPreview();
  app.Open(PreviewImageArgs{.image = photo});
  app.Settle();
}
