#pragma once

#include <functional>
#include <type_traits>

#include "api/call.h"

/// Who may call an operation: everybody, a guest or user with a token, or only a user.
enum class Who { Open, Any, User };

/// One operation of the API file with its handler.
struct Operation {
  /// A declared parameter; `place` is "path", "query" or "header".
  struct Parameter {
    QString name;
    QString place;
    bool required;
  };

  QByteArray method;
  QStringList segments;
  QList<Parameter> parameters;
  Who who = Who::User;
  Body body = Body::Text;
  std::function<Response(Call&)> handler;

  /// Refuses values that lack a required parameter or hold an undeclared one.
  void Check(const Parameters& values) const;
};

/// Finds the operation for a request, going by the API file.
class Router {
 public:
  /// An operation with the values that a request gave for its parameters.
  struct Match {
    const Operation& operation;
    Parameters parameters;
  };

  explicit Router(const QByteArray& apiFile);

  /// `name` is the verb and the path after the version. A handler returns JSON, a whole response, or nothing for "ok".
  template <typename Handler>
  void Add(const QString& name, Who who, Handler handler, Body body = Body::Text) {
    Attach(name, who, body, [handler](Call& call) -> Response {
      using Result = std::invoke_result_t<Handler, Call&>;
      if constexpr (std::is_void_v<Result>) {
        handler(call);
        return {};
      } else if constexpr (std::is_same_v<Result, Response>) {
        return handler(call);
      } else {
        return Response::Json(handler(call));
      }
    });
  }

  /// Throws unless every operation of the API file has its handler.
  void CheckComplete() const;
  const Operation& Named(const QString& name) const;
  Match Route(const Request& request) const;

 private:
  void Attach(const QString& name, Who who, Body body, std::function<Response(Call&)> handler);

  std::map<QString, Operation> operations;
};
