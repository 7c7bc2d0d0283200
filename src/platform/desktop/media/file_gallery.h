#pragma once

#include <QObject>
#include <QUrl>
#include <optional>

#include "platform/media_sources.h"

/// The gallery as a file dialog, which the overlay shows while a pick is open.
class FileGallery : public QObject, public IGallery {
  Q_OBJECT
  Q_PROPERTY(bool open READ IsOpen NOTIFY Changed)
  Q_PROPERTY(bool several MEMBER several NOTIFY Changed)
  Q_PROPERTY(QString title READ Title NOTIFY Changed)
  Q_PROPERTY(QString nameFilter READ NameFilter NOTIFY Changed)
  Q_PROPERTY(QUrl folder MEMBER folder NOTIFY Changed)

 public:
  /// The dialog starts in `startFolder`, and later where the user last picked.
  explicit FileGallery(const QString& startFolder) : folder(QUrl::fromLocalFile(startFolder)) {}

  bool CanPickSeveral() const override { return true; }
  Promise<QStringList, QString> Pick(GalleryMedia media, bool several) override;

  bool IsOpen() const { return request.has_value(); }
  QString Title() const;
  QString NameFilter() const;
  /// Ends the pick; with no files when the user backed out.
  Q_INVOKABLE void Finish(const QList<QUrl>& files);

 signals:
  void Changed();

 private:
  QUrl folder;
  std::optional<Promise<QStringList, QString>> request;
  GalleryMedia media = GalleryMedia::Images;
  bool several = false;
};
