#pragma once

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
/// Stores the body of the call, an image or a video, under a new name.
Media StoreUpload(const Call& call);
/// The same for an operation that takes only images; returns the path.
QString StoreImage(const Call& call);
