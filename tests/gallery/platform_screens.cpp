#include <QPainter>

#include "engine/engine.h"
#include "gallery/gallery.h"
#include "platform/desktop/desktop_overlay.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/sound_port.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/notifications/banner.h"
#include "support/chats.h"
#include "support/fakes/fake_user_input.h"

namespace {

/// The desktop's overlay on models of its own, since the harness puts fakes in the place of the app's. It lasts as long
/// as the app's services, and so goes after its templates.
struct OwnOverlay {
  QTemporaryDir folder;
  FakeCamera cameras;
  Banner banner;
  Viewfinder viewfinder{cameras, OpenDefaultSoundPort, folder.path()};
  FileGallery gallery{folder.path(), folder.path()};
  DesktopOverlay overlay{Engine::Current(), banner, viewfinder, gallery};
};

/// A sky over a sea with a sun: something like a photo, in two colours.
void SavePhoto(const QString& path, QColor sky, QColor sea) {
  QImage photo(1200, 900, QImage::Format_RGB32);
  QPainter painter(&photo);
  QLinearGradient light(0, 0, 0, 900);
  light.setColorAt(0, sky.lighter(130));
  light.setColorAt(0.6, sky);
  light.setColorAt(0.61, sea);
  light.setColorAt(1, sea.darker(160));
  painter.fillRect(photo.rect(), light);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor("#FFE8A3"));
  painter.drawEllipse(QPointF(photo.width() * 0.7, photo.height() * 0.45), 110, 110);
  photo.save(path, "JPG");
}

}  // namespace

SCREEN("galleryPicker") {
  auto& own = AppWide<OwnOverlay>();
  const QDir folder(own.folder.path());
  for (const char* inner : {"Holidays", "Screenshots"}) folder.mkdir(inner);
  const QColor skies[] = {"#7EC8E3", "#F4A261", "#9B8FD6", "#5DA9E9", "#E76F51", "#B5E48C", "#2A9D8F"};
  for (int i = 0; i < 7; ++i) {
    SavePhoto(folder.filePath(QString("IMG_%1.jpg").arg(2041 + i)), skies[i], skies[(i + 3) % 7].darker(140));
  }
  own.gallery.Pick(GalleryMedia::Images, true);
  app.Settle();
  for (const char* tile : {"galleryTile4", "galleryTile2", "galleryTile7"}) app.Tap(tile, 0.5);
  app.Step(1);
}

SCREEN("banner") {
  Chats::Open(app, Chats::PIZZA);
  AppWide<OwnOverlay>().banner.Show({.title = "Friday pizza crew", .text = "Jonas: Count me in 👍🍕"});
  app.Settle();
}
