#pragma once

#include <QImage>
#include <QString>

#include "engine/async/promise.h"

/// What to share; every field may be empty.
struct ShareRequest {
  QString subject;
  QString text;
  /// Goes as a file named "Image.png".
  QImage image;
  QString filePath;
};

enum class ShareResult { Unknown, Shared, NotShared };

/// Hands texts and files to other apps.
class IShareSheet {
 public:
  virtual ~IShareSheet() = default;

  virtual Promise<ShareResult, QString> Share(const ShareRequest& request) = 0;
};
