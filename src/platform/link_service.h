#pragma once

#include <QString>

#include "engine/async/promise.h"
#include "engine/base/event.h"

/// Delivers the links that open the app, each of them once.
class ILinkService {
 public:
  virtual ~ILinkService() = default;

  /// Resolves with whether the service can be used.
  virtual Promise<bool, QString> CheckAvailable() = 0;
  /// Subscribe first; the link that the app was started with follows, never inside this call.
  virtual void Start() = 0;

  /// The path of a link ("/OpenUserProfile/..."), taken out of its long form and still percent-encoded.
  Event<QString> onLinkPath;
};
