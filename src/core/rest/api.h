#pragma once

#include <QObject>

#include "core/rest/path_item_asset.h"

/// Gives templates their request assets: `wallRequest: Api.path("/v{version}/Walls/{wallId}")`.
class Api : public QObject {
  Q_OBJECT

 public:
  /// The same for code. Throws for a path that the API does not have.
  static PathItemAsset* Path(const QString& path);

  /// An unknown path is an error of the calling template.
  Q_INVOKABLE PathItemAsset* path(const QString& path) const;
};
