/*
 * Claims a picture from the loader in the size that the layout asks for, and claims again when the
 * item outgrows it. Load waits a frame if the item has no size yet, and the result of the claim
 * arrives in Finish. SetTexture drops the claim and the address together.
 */
#include "ui/images/url_image.h"

#include "engine/text/format.h"

namespace {
/// Sizes are rounded up to this many pixels, so that pictures of nearly the same size share a texture.
constexpr int SIZE_STEP = 64;
}  // namespace

void UrlImage::Load(const QString& address) {
  // Clear empties url, so the new address is stored after it; the same address keeps its picture
  // while it reloads.
  if (address != url || url.isEmpty()) Clear();
  url = address;
  loading = true;
  if (IsBlank(url)) return Finish({});
  layoutWait.Stop();
  layoutWait = Run(ClaimOnceLaidOut());
}

void UrlImage::SetTexture(const QImage& texture) {
  SetSprite(texture);
  layoutWait.Stop();
  claim.Release();
  claimedPixels = {};
  url.clear();
  loading = false;
}

void UrlImage::geometryChange(const QRectF& now, const QRectF& before) {
  Picture::geometryChange(now, before);
  // Width and height can change one after the other; the deferred call makes one claim for both.
  if (!layoutWait.IsRunning() && NeedsMorePixels()) layoutWait = After(0, [this] { Claim(); });
}

Task UrlImage::ClaimOnceLaidOut() {
  if (size().isEmpty() && !fullSize) co_await NextFrame();
  Claim();
}

void UrlImage::Claim() {
  claimedPixels = fullSize ? QSize() : WantedPixels();
  NativeImageLoader::Load(url, claimedPixels, claim, std::bind_front(&UrlImage::Finish, this), [this] { Finish({}); });
}

void UrlImage::Finish(const QImage& texture) {
  if (texture.isNull()) {
    claimedPixels = {};
  } else {
    SetSprite(texture);
  }
  // Once a Load has been answered, a later claim for a larger size raises nothing.
  if (std::exchange(loading, false)) (texture.isNull() ? onFailed : onLoaded).Raise();
}

QSize UrlImage::WantedPixels() const {
  // At density 2, 100 units are 200 pixels and round up to 256.
  const auto pixels = [](double units) { return std::max(1, qCeil(units * Density() / SIZE_STEP)) * SIZE_STEP; };
  return {pixels(width() > 0 ? width() : Screen::Width()), pixels(height())};
}

bool UrlImage::NeedsMorePixels() const {
  if (claimedPixels.isEmpty() || width() <= 0) return false;
  const QSize have = claimedPixels.expandedTo(Texture().size());
  return have.expandedTo(WantedPixels()) != have;
}

QML_TYPE(UrlImage)
#include "moc_url_image.cpp"
