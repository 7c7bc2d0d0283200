/*
 * Connects a claim to a shared image request and delivers the texture now or when it is ready. The
 * claim's state is both the owner of the share and the subscriber to the request's events, so
 * dropping the state ends the two together. Blank addresses and pictures known not to decode are
 * answered without a request.
 */
#include "core/images/native_image_loader.h"

#include <QCryptographicHash>

#include "core/images/image_requests.h"
#include "engine/scene/container.h"
#include "engine/text/format.h"
#include "platform/settings.h"

/// Owns a claim's subscriptions and its share of the request.
struct ImageClaimState : QObject {
  std::shared_ptr<ImageRequest> request;
};

bool ImageClaim::IsWaiting() const { return state && state->request && !state->request->texture.IsLoaded(); }

void NativeImageLoader::Load(const QString& url, ImageClaim& claim, Handler handler, FailureHandler onFailed) {
  Load(url, QSize(), claim, std::move(handler), std::move(onFailed));
}

void NativeImageLoader::Load(const QString& url, QSize size, ImageClaim& claim, Handler handler,
                             FailureHandler onFailed) {
  if (!handler) handler = [](const QImage&) {};
  if (IsBlank(url)) {
    claim.Release();
    return handler({});
  }
  // A size without area means full size. 0 by 50 becomes the default -1 by -1, so that all such
  // sizes share one request.
  if (size.isEmpty()) size = QSize();
  ImageRequests& requests = AppWide<ImageRequests>();
  if (requests.IsUndecodable(url, size)) {
    claim.Release();
    if (onFailed) onFailed();
    return;
  }
  // The new hold is taken before the old one goes, so that asking again neither restarts nor decodes anything.
  if (claim.state && claim.state->request && claim.state->request->url != url) claim.Release();
  const auto request = requests.Acquire(url, size);
  // Replacing the state lets go of the old share. For the same address in another size the
  // download goes on, because the new request is already registered.
  claim.state = std::make_shared<ImageClaimState>();
  ImageClaimState* state = claim.state.get();
  state->request = request;

  const auto deliver = [state, handler] { handler(QImage(state->request->texture.NativeTexture())); };
  if (request->texture.IsLoaded()) return deliver();
  request->texture.onLoaded.Once(state, deliver);
  request->onDropped.Once(state, [state, onFailed] {
    // The share goes before the handler runs, so `IsWaiting` is already false there.
    state->request.reset();
    if (onFailed) onFailed();
  });
}

QString NativeImageLoader::GetCachedImagePath(const QString& url) {
  return Inject<Settings>()->cacheDir + "/" + Md5Sum(url) + ".png";
}

// Gives 32 hex digits for any text, so an address's slashes and length never reach the file name.
QString NativeImageLoader::Md5Sum(const QString& text) {
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}
