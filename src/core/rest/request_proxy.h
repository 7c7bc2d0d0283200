#pragma once

#include "core/rest/request.h"
#include "engine/scene/component.h"

/// The base of services that fetch one typed object with an authorised GET. Failures are logged.
class RequestProxy : public Component {
 public:
  template <class T>
  RequestPromise<ReplyOf<T>> RequestAsync(const PathItemAsset* request, const RequestParameters& parameters = {}) {
    return Get(request).With(parameters).As<T>().Always([](const auto& reply) {
      if (!reply) Log::Error(reply.Error().Message);
    });
  }

  /// The same with callbacks, either of which may be empty. `onFail` gets the failure's message.
  template <class T>
  void Request(const PathItemAsset* request, const RequestParameters& parameters,
               std::function<void(const ReplyOf<T>&)> onReceive, std::function<void(const QString&)> onFail = {}) {
    RequestAsync<T>(request, parameters).Then(this, [onReceive, onFail](const auto& reply) {
      if (reply && onReceive) onReceive(*reply);
      if (!reply && onFail) onFail(reply.Error().Message);
    });
  }
};
