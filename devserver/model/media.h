#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include "api/call.h"

enum MediaType { PHOTO = 0, VIDEO = 1, LIVE = 2, GIF = 3 };

/// A stored upload; `path` is where it is served.
struct Media {
  QString path;
  MediaType type;
};

QString MediaFolder(const QString& dataDir);
bool LooksLikeVideo(const QByteArray& bytes);
/// The largest body read for an operation that takes `body`, by the type that its request declares.
qsizetype LargestBody(Body body, const QByteArray& contentType);
/// Checks an upload that an operation taking `body` was sent, and writes a picture anew; throws `ApiError` for one
/// that is not what it should be. Safe on any thread; with `pixels`, a picture's pixels are held from it while it is
/// decoded.
Upload CleanUpload(Body body, const QByteArray& contentType, const QByteArray& bytes, QSemaphore* pixels = nullptr);
/// Stores the call's upload, an image or a video, under a new name.
Media StoreUpload(const Call& call);
/// The same for an operation that takes only images; returns the path.
QString StoreImage(const Call& call);

/// Cleans uploads on threads of its own, a few at once and with a bound on the pixels being decoded, so that the
/// thread that answers requests never waits for a picture.
class UploadCleaner {
 public:
  UploadCleaner();

  /// Calls `done` on this thread once the upload is cleaned or refused.
  void Clean(Body body, const QByteArray& contentType, const QByteArray& bytes,
             std::function<void(CleanedUpload)> done);

 private:
  /// Lives on the thread that asks, so that answers go back to it.
  QObject asker;
  QSemaphore pixels;
  /// Last, so that it waits for its work before the rest is gone.
  QThreadPool threads;
};
