#pragma once

#include <QImage>
#include <functional>
#include <memory>

struct ImageClaimState;

/// A hold on one picture of `NativeImageLoader`. It ends with this object, and no handler is called after that.
class ImageClaim {
 public:
  /// Stops the download too, when nobody else waits for it. Harmless without a claim.
  void Release() { state.reset(); }
  /// Whether the picture has been asked for and has neither arrived nor failed.
  bool IsWaiting() const;

  ImageClaim() = default;
  ImageClaim(ImageClaim&&) = default;
  ImageClaim& operator=(ImageClaim&&) = default;

 private:
  friend struct NativeImageLoader;

  std::shared_ptr<ImageClaimState> state;
};

/// Turns addresses into textures: one download per address, kept on disk, and one shared texture per address and size.
/// To show a picture use `UrlImage`, which does all this for you.
struct NativeImageLoader {
  using Handler = std::function<void(const QImage& texture)>;
  using FailureHandler = std::function<void()>;

  /// Moves `claim` to this picture. One of the handlers is called, once: `handler` inside this call when the picture is
  /// already decoded, or with a null image when `url` is blank; `onFailed` when it cannot be fetched or decoded, inside
  /// this call when it did not decode before at this size.
  static void Load(const QString& url, ImageClaim& claim, Handler handler, FailureHandler onFailed = {});
  /// The same, shrunk in proportion as far as the picture still covers `size` pixels.
  static void Load(const QString& url, QSize size, ImageClaim& claim, Handler handler, FailureHandler onFailed = {});

  static QString GetCachedImagePath(const QString& url);
  static QString Md5Sum(const QString& text);
};
