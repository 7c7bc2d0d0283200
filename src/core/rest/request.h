#pragma once

#include <QMap>
#include <QPointer>

#include "core/data/geo.h"
#include "core/rest/path_item_asset.h"
#include "engine/text/format.h"

/// Parameter values by name.
using RequestParameters = QMap<QString, QString>;

/// What a screen keeps to abort its latest request of one kind. Dropping the handle changes nothing.
class RequestHandle {
 public:
  /// The request is rejected with a failure that `IsAborted`, a little later. Harmless when none is running.
  void Abort() const;
  bool IsRunning() const;

 private:
  friend class RequestBuilder;

  QPointer<const PathItemAsset> asset;
  QString hash;
};

/// One request in the making. It has "version" 1 and the authorization header unless told otherwise.
///
///     const auto wall = co_await Get(wallRequest).With("wallId", id).As<WallData>();
///     if (!wall) co_return ReportFailure(wall.Error());
class [[nodiscard]] RequestBuilder {
 public:
  RequestBuilder(const PathItemAsset* asset, AOOperationType verb);

  /// A text, number, flag or enumeration. Encode typed text with `PercentEncode` first. Throws for an unknown name.
  template <class T>
  RequestBuilder& With(const QString& name, const T& value) {
    operation.SetParameterValue(name, ParameterText(value));
    return *this;
  }
  RequestBuilder& With(const RequestParameters& parameters);
  RequestBuilder& Version(const QString& version) { return With("version", version); }
  RequestBuilder& Header(const QString& name, const QString& value);
  /// Leaves the authorization header out.
  RequestBuilder& Public();

  /// A record, a list or a `JsonValue`, written by its own writer.
  template <class T>
  RequestBuilder& Body(const T& value) {
    return Body(Json::Write(value));
  }
  RequestBuilder& Body(const JsonValue::Object& members) { return Body(Json::Write(members)); }
  /// A finished JSON text.
  RequestBuilder& Body(const QString& json);
  RequestBuilder& Raw(const QByteArray& bytes, const QString& contentType);

  /// Points `handle` at this request. One that it pointed at before runs on.
  RequestBuilder& Track(RequestHandle& handle);

  /// Sends the request; the result is the body of the answer.
  RequestPromise<> Send();
  /// Sends the request and reads the answer: `As<WallData>()` gives a `Ref`, `As<List<Ref<WallData>>>()` a list.
  template <class T>
  RequestPromise<ReplyOf<T>> As() {
    return ReadReply<T>(Send());
  }

 private:
  template <class T>
  static QString ParameterText(const T& value) {
    return ToText(value);
  }
  static QString ParameterText(const LatLong& point) { return point.ToParameter(); }
  static QString ParameterText(const LatLongAltitude& point) { return point.GetLatLong().ToParameter(); }
  static QString ParameterText(const GeoPointData& point) { return point.ToLatLong().ToParameter(); }

  OAOperation operation;
  bool authorised = true;
};

inline RequestBuilder Get(const PathItemAsset* asset) { return {asset, AOOperationType::GET}; }
inline RequestBuilder Post(const PathItemAsset* asset) { return {asset, AOOperationType::POST}; }
inline RequestBuilder Delete(const PathItemAsset* asset) { return {asset, AOOperationType::DELETE}; }
inline RequestBuilder Patch(const PathItemAsset* asset) { return {asset, AOOperationType::PATCH}; }
