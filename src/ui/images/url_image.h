#pragma once

#include "core/images/native_image_loader.h"
#include "engine/widgets/picture.h"

/// A picture from the server, decoded at the size at which it is shown. It owns its claim on the image loader.
class UrlImage : public Picture {
  Q_OBJECT
  /// Decodes at the picture's own size, for one that is also handed on or zoomed.
  OPTIONAL_FIELD(bool, fullSize, false)

 public:
  /// Shows the placeholder until the picture is there, which for one in use elsewhere is inside this call.
  void Load(const QString& address);
  /// Shows a picture from elsewhere in place of what was loaded or is loading.
  void SetTexture(const QImage& texture);
  /// Back to the placeholder.
  void Clear() { SetTexture({}); }

  const QString& Url() const { return url; }
  /// Null while the placeholder shows.
  const QImage& Texture() const { return GetSprite().Image(); }
  bool IsLoading() const { return loading; }

  /// Each `Load` that is not overtaken raises one of these; a blank address counts as failed.
  Event<> onLoaded;
  Event<> onFailed;

 protected:
  void OnDestroyed() override { claim.Release(); }
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  Task ClaimOnceLaidOut();
  void Claim();
  void Finish(const QImage& texture);
  QSize WantedPixels() const;
  bool NeedsMorePixels() const;

  QString url;
  ImageClaim claim;
  QSize claimedPixels;
  Routine layoutWait;
  bool loading = false;
};
