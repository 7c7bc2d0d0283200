/*
 * Shares one request among all claims on the same address and size, and one download among all
 * sizes of an address. `Acquire` decodes the file on disk or queues a download, whose end starts
 * the decoding of the waiting requests or drops them. The registry holds plain pointers, which
 * stay valid because a request's destructor calls `Forget`.
 */
#include "core/images/image_requests.h"

#include <QFileInfo>

#include "core/images/native_image_loader.h"

ImageRequest::ImageRequest(ImageRequests* registry, const QString& url, QSize size)
    : registry(registry), url(url), size(size), texture(NativeImageLoader::GetCachedImagePath(url), size) {}

ImageRequest::~ImageRequest() {
  if (registry) registry->Forget(*this);
}

std::shared_ptr<ImageRequest> ImageRequests::Acquire(const QString& url, QSize size) {
  for (const auto& request : RequestsOf(url)) {
    if (request->size == size) return request;
  }
  const QString path = NativeImageLoader::GetCachedImagePath(url);
  const auto request = std::make_shared<ImageRequest>(this, url, size);
  activeImageRequests[url].push_back(request.get());
  // A failed decode also deletes the file, which the other sizes of this address share. The plain
  // pointer is enough, since the texture that raises the event is part of the request.
  request->texture.onFailed.Subscribe(this, [this, path, failed = request.get()] {
    undecodable.insert(Key(failed->url, failed->size));
    QFile::remove(path);
    Drop(failed->shared_from_this());
  });

  // A missing file has size 0 too, so an empty one is downloaded again.
  if (QFileInfo(path).size() > 0) {
    request->texture.LoadTexture2D();
  } else if (!downloads.Contains(url)) {
    downloads.Add(url, path, std::bind_front(&ImageRequests::OnDownloadEnded, this, url));
  }
  return request;
}

void ImageRequests::Forget(const ImageRequest& request) {
  const auto found = activeImageRequests.find(request.url);
  // A dropped request comes here again from its destructor. By then the address is gone or has
  // only other requests, which stay untouched.
  if (found == activeImageRequests.end()) return;
  found->RemoveIf([&](const ImageRequest* other) { return other == &request; });
  if (!found->empty()) return;
  activeImageRequests.erase(found);
  downloads.Cancel(request.url);
}

void ImageRequests::OnDownloadEnded(const QString& url, const QString& error) {
  // These shared copies keep each request alive while handlers release their claims.
  auto requests = RequestsOf(url);
  if (error.isEmpty()) {
    for (const auto& request : requests) request->texture.LoadTexture2D();
    return;
  }
  Log::Warning(QString("Image download failed: %1\n%2").arg(error, url));
  requests.RemoveIf([](const auto& request) { return request->texture.IsLoaded() || request->texture.IsProcessing(); });
  // All leave the list first, so that a handler that asks again does not join one that is about to fail.
  for (const auto& request : requests) Forget(*request);
  for (const auto& request : requests) request->onDropped.Raise();
}

void ImageRequests::Drop(std::shared_ptr<ImageRequest> request) {
  Forget(*request);
  request->onDropped.Raise();
}

List<std::shared_ptr<ImageRequest>> ImageRequests::RequestsOf(const QString& url) const {
  List<std::shared_ptr<ImageRequest>> requests;
  for (ImageRequest* request : activeImageRequests.value(url)) requests.push_back(request->shared_from_this());
  return requests;
}
