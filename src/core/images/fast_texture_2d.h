#pragma once

#include <QImage>
#include <QObject>
#include <atomic>

#include "engine/base/event.h"

/// One image file, decoded off the main thread at one size. Destroying it frees the texture or drops the decode.
class FastTexture2D : public QObject {
 public:
  /// The picture keeps its proportions and shrinks as far as it still covers `size`; an empty size keeps its own.
  FastTexture2D(QString assetPath, QSize size) : assetPath(std::move(assetPath)), size(size) {}
  ~FastTexture2D() override { *cancelled = true; }

  /// Starts the decode, unless it is running or done.
  void LoadTexture2D();
  bool IsLoaded() const { return !texture.isNull(); }
  bool IsProcessing() const { return processing; }
  const QImage& NativeTexture() const { return texture; }

  /// The upright picture in the file, whatever its name says of its format; null when it has none. For any thread.
  static QImage Decode(const QString& path, QSize size = {});
  /// The same, through a copy at that size that it keeps beside the file.
  static QImage DecodeKept(const QString& path, QSize size);

  Event<> onLoaded;
  Event<> onFailed;

 private:
  void Finish(const QImage& decoded);

  QString assetPath;
  QSize size;
  QImage texture;
  bool processing = false;
  std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
};
