#pragma once

#include <QHash>

#include "core/images/download_queue.h"
#include "core/images/fast_texture_2d.h"

class ImageRequests;

/// One address at one size. It lives as long as a claim shares it.
struct ImageRequest : std::enable_shared_from_this<ImageRequest> {
  ImageRequest(ImageRequests* registry, const QString& url, QSize size);
  ~ImageRequest();

  QPointer<ImageRequests> registry;
  QString url;
  QSize size;
  FastTexture2D texture;
  /// The download or the decode failed; the next claim on the address starts afresh.
  Event<> onDropped;
};

/// The image loader's requests in use, and the downloads that they wait for.
class ImageRequests : public QObject {
 public:
  /// The request for this address and size, started if there is none.
  std::shared_ptr<ImageRequest> Acquire(const QString& url, QSize size);
  void Forget(const ImageRequest& request);

 private:
  void OnDownloadEnded(const QString& url, const QString& error);
  void Drop(std::shared_ptr<ImageRequest> request);
  List<std::shared_ptr<ImageRequest>> RequestsOf(const QString& url) const;

  QHash<QString, List<ImageRequest*>> activeImageRequests;
  DownloadQueue downloads;
};
