#pragma once

#include <QObject>
#include <QVariantList>
#include <optional>

#include "platform/media_sources.h"

/// The gallery as a grid of the files in one folder, which the overlay shows over the app while a pick is open. A tap
/// ticks a file, in order when several may go, and picks out a folder, which a second tap or Enter opens.
class FileGallery : public QObject, public IGallery {
  Q_OBJECT
  Q_PROPERTY(bool open READ IsOpen NOTIFY Changed)
  Q_PROPERTY(bool several MEMBER several NOTIFY Changed)
  Q_PROPERTY(bool videos READ ForVideos NOTIFY Changed)
  Q_PROPERTY(QString title READ Title NOTIFY Changed)
  Q_PROPERTY(QString folder MEMBER folder NOTIFY FolderChanged)
  Q_PROPERTY(bool atTop READ AtTop NOTIFY FolderChanged)
  /// Folders first, then the files: each with `name`, `path` and `isFolder`.
  Q_PROPERTY(QVariantList entries READ Entries NOTIFY FolderChanged)
  /// The ticked files' paths, in the order in which they were ticked.
  Q_PROPERTY(QStringList ticked MEMBER ticked NOTIFY Changed)
  /// The entry that Enter opens or picks.
  Q_PROPERTY(int current MEMBER current NOTIFY Changed)

 public:
  /// Photos are picked first from `photos`, videos from `videos`, and later where the user last picked each.
  FileGallery(const QString& photos = StandardFolder(GalleryMedia::Images),
              const QString& videos = StandardFolder(GalleryMedia::Videos));
  /// The user's pictures or videos folder, or the home folder where it is missing.
  static QString StandardFolder(GalleryMedia media);

  bool CanPickSeveral() const override { return true; }
  Promise<QStringList, QString> Pick(GalleryMedia media, bool several) override;

  bool IsOpen() const { return request.has_value(); }
  bool ForVideos() const { return media == GalleryMedia::Videos; }
  QString Title() const;
  bool AtTop() const;
  QVariantList Entries() const;

  Q_INVOKABLE void Tap(int index);
  /// Opens the folder that is picked out, or else picks the ticked files.
  Q_INVOKABLE void Enter();
  Q_INVOKABLE void Up();
  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Cancel();

 signals:
  void Changed();
  void FolderChanged();

 private:
  struct Entry {
    QString path;
    bool isFolder;
  };

  void Show(const QString& shown);
  void Toggle(const QString& path);
  void Finish(const QStringList& paths);
  QStringList Patterns() const;

  QString startFolders[2];
  QString folder;
  std::vector<Entry> entries;
  QStringList ticked;
  int current = -1;
  double lastTapAt = -1;
  std::optional<Promise<QStringList, QString>> request;
  GalleryMedia media = GalleryMedia::Images;
  bool several = false;
};
