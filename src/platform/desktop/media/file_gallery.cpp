/*
 * Runs one pick at a time. `Pick` stores the promise, whose presence is what makes the gallery
 * open, and lists a folder; taps and keys then move between folders or change the ticks, and
 * `Finish` answers with the chosen paths, or none after a cancel. Ticks survive a change of
 * folder, so one pick can gather files from several.
 */
#include "platform/desktop/media/file_gallery.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

#include "engine/time.h"

namespace {

/// Two taps on one folder within this open it.
constexpr double DOUBLE_TAP_SECONDS = 0.4;

}  // namespace

FileGallery::FileGallery(const QString& photos, const QString& videos) : startFolders{photos, videos} {}

QString FileGallery::StandardFolder(GalleryMedia media) {
  const QString path = QStandardPaths::writableLocation(
      media == GalleryMedia::Videos ? QStandardPaths::MoviesLocation : QStandardPaths::PicturesLocation);
  return QDir(path).exists() ? path : QDir::homePath();
}

Promise<QStringList, QString> FileGallery::Pick(GalleryMedia wantedMedia, bool wantsSeveral) {
  // An earlier pick still open is answered with no files before the new one takes its place.
  if (auto earlier = std::exchange(request, std::nullopt)) earlier->Resolve({});
  Promise<QStringList, QString> picked;
  request = picked;
  // Set before `Show`, since both the start folder and the file patterns depend on it. `ForVideos`
  // serves as the index: 0 for photos, 1 for videos.
  media = wantedMedia;
  several = wantsSeveral;
  ticked.clear();
  Show(startFolders[ForVideos()]);
  return picked;
}

QString FileGallery::Title() const {
  if (ForVideos()) return several ? "Choose videos" : "Choose a video";
  return several ? "Choose photos" : "Choose a photo";
}

bool FileGallery::AtTop() const { return QDir(folder).isRoot(); }

QVariantList FileGallery::Entries() const {
  QVariantList shown;
  for (const Entry& entry : entries) {
    shown << QVariantMap{
        {"name", QFileInfo(entry.path).fileName()}, {"path", entry.path}, {"isFolder", entry.isFolder}};
  }
  return shown;
}

void FileGallery::Tap(int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  // Taps on one entry at 10.0 and 10.3 seconds make a double tap; at 10.0 and 10.5 they are two
  // single ones.
  const bool again = index == current && Time::Elapsed() - lastTapAt < DOUBLE_TAP_SECONDS;
  lastTapAt = Time::Elapsed();
  current = index;
  // A copy, because `Show` empties `entries`.
  const Entry entry = entries[index];
  if (entry.isFolder && again) return Show(entry.path);
  if (!entry.isFolder && again) {
    // A double tap picks a file at once when one is wanted, and leaves its tick alone when several are.
    if (!several) Finish({entry.path});
    return;
  }
  if (!entry.isFolder) Toggle(entry.path);
  emit Changed();
}

void FileGallery::Toggle(const QString& path) {
  if (ticked.removeOne(path)) return;
  // When one file is wanted, a new tick replaces the old, so at most one is ever ticked.
  if (!several) ticked.clear();
  ticked << path;
}

void FileGallery::Enter() {
  if (current >= 0 && entries[current].isFolder) return Show(entries[current].path);
  Accept();
}

void FileGallery::Up() {
  QDir above(folder);
  // At the root `cdUp` fails and the listing stays as it is.
  if (above.cdUp()) Show(above.path());
}

void FileGallery::Accept() {
  if (!ticked.isEmpty()) Finish(ticked);
}

void FileGallery::Cancel() { Finish({}); }

void FileGallery::Show(const QString& shown) {
  // Read before `entries` is cleared, because `Enter` passes a path that lives inside it.
  folder = QDir(shown).absolutePath();
  entries.clear();
  // Positions mean nothing in a new listing, so the next tap cannot count as the second of a
  // double tap.
  current = -1;
  lastTapAt = -1;
  const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
  for (const QFileInfo& inner : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, order)) {
    entries.push_back({inner.filePath(), true});
  }
  QDir files(folder, {}, order, QDir::Files);
  files.setNameFilters(Patterns());
  for (const QFileInfo& file : files.entryInfoList()) entries.push_back({file.filePath(), false});
  emit FolderChanged();
  emit Changed();
}

QStringList FileGallery::Patterns() const {
  if (ForVideos()) return {"*.mp4", "*.m4v", "*.mov", "*.webm", "*.mkv", "*.avi"};
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + format;
  return patterns;
}

void FileGallery::Finish(const QStringList& paths) {
  // Only a pick that yields files moves the start folder; a cancel leaves it.
  if (!paths.isEmpty()) startFolders[ForVideos()] = folder;
  // Emptied before anyone is told, so listeners find the gallery closed and a handler may start a
  // new pick at once. With no pick open, nothing is resolved.
  auto picked = std::exchange(request, std::nullopt);
  emit Changed();
  if (picked) picked->Resolve(paths);
}

#include "moc_file_gallery.cpp"
