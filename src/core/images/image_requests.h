#pragma once

#include <QHash>
#include <QSet>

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
  /// The download or the decode failed. After a failed download the next claim on the address starts afresh.
  Event<> onDropped;
};

/// The image loader's requests in use, and the downloads that they wait for.
class ImageRequests : public QObject {
 public:
  /// The request for this address and size, started if there is none.
  std::shared_ptr<ImageRequest> Acquire(const QString& url, QSize size);
  void Forget(const ImageRequest& request);
  /// Whether the picture at this address did not decode at this size. An address names one upload for good, so
  /// asking again would only fetch and fail again.
  bool IsUndecodable(const QString& url, QSize size) const { return undecodable.contains(Key(url, size)); }

 private:
  void OnDownloadEnded(const QString& url, const QString& error);
  void Drop(std::shared_ptr<ImageRequest> request);
  List<std::shared_ptr<ImageRequest>> RequestsOf(const QString& url) const;
  static QString Key(const QString& url, QSize size) {
    return QString("%1x%2 ").arg(size.width()).arg(size.height()) + url;
  }

  QHash<QString, List<ImageRequest*>> activeImageRequests;
  QSet<QString> undecodable;
  DownloadQueue downloads;
};
