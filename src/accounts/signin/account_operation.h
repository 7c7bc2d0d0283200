#pragma once

#include "core/session/user_auth.h"
#include "engine/async/promise.h"
#include "engine/scene/container.h"

/// The reply text of an account operation, or its error text.
using AccountAnswer = Result<QString>;

/// Makes an operation of the session awaitable: `co_await AskSession(&IUserAuthSystem::SignIn, email, password)`.
template <class Operation, class... Arguments>
Promise<QString> AskSession(Operation operation, const Arguments&... arguments) {
  const Promise<QString> answer;
  const Inject<IUserAuthSystem> session;
  (session.operator->()->*operation)(arguments..., [answer](const QString& reply, bool success, const QString& error) {
    success ? answer.Resolve(reply) : answer.Reject(error);
  });
  return answer;
}
