#include "ui/images/gif_image.h"

#include <QImageReader>

#include "engine/scene/objects.h"

namespace {
/// As in browsers, a frame that names no real delay is shown for a tenth of a second.
double DelayOf(const QImageReader& reader) {
  return reader.nextImageDelay() > 10 ? reader.nextImageDelay() / 1000.0 : 0.1;
}
}  // namespace

void GifImage::OnEnabled() {
  if (!IsEmpty() && !Url().isEmpty()) Restart(animation, Animate(Url()));
}

Task GifImage::Animate(QString address) {
  int framesShown = 0;
  do {
    QImageReader reader(NativeImageLoader::GetCachedImagePath(address));
    reader.setDecideFormatFromContent(true);
    if (!reader.supportsAnimation()) co_return;
    framesShown = 0;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read(), ++framesShown) {
      SetFrame(frame);
      co_await Seconds(DelayOf(reader));
      // Hidden, it waits for a frame that may show it again rather than waking the loop for its own.
      while (!Objects::IsShown(Item())) co_await ScreenPoll(DelayOf(reader));
      if (Url() != address) co_return;
    }
  } while (framesShown > 1);
}

QML_TYPE(GifImage)
#include "moc_gif_image.cpp"
