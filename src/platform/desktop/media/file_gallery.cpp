#include "platform/desktop/media/file_gallery.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

Promise<QStringList, QString> FileGallery::Pick(GalleryMedia wantedMedia, bool wantsSeveral) {
  if (auto earlier = std::exchange(request, std::nullopt)) {
    emit Changed();
    earlier->Resolve({});
  }
  Promise<QStringList, QString> picked;
  request = picked;
  media = wantedMedia;
  several = wantsSeveral;
  emit Changed();
  return picked;
}

QString FileGallery::Title() const {
  if (media == GalleryMedia::Videos) return several ? "Choose videos" : "Choose a video";
  return several ? "Choose photos" : "Choose a photo";
}

QString FileGallery::NameFilter() const {
  if (media == GalleryMedia::Videos) return "Videos (*.mp4 *.m4v *.mov *.webm *.mkv *.avi *.MP4 *.MOV)";
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + format;
  return QString("Photos (%1 *.JPG *.PNG)").arg(patterns.join(' '));
}

void FileGallery::Finish(const QList<QUrl>& files) {
  QStringList paths;
  for (const QUrl& file : files) {
    if (file.isLocalFile()) paths << file.toLocalFile();
  }
  // The dialog is still inside its own handler, and the caller may open the next one at once.
  QTimer::singleShot(0, this, [this, paths] {
    if (!paths.isEmpty()) folder = QUrl::fromLocalFile(QFileInfo(paths.front()).path());
    auto picked = std::exchange(request, std::nullopt);
    emit Changed();
    if (picked) picked->Resolve(paths);
  });
}

#include "moc_file_gallery.cpp"
