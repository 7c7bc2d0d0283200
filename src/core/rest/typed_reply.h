#pragma once

#include "core/rest/request_failure.h"
#include "engine/json/json.h"

/// What a reply read as `T` gives: a `Ref` for a record, anything else as it is.
template <class T>
using ReplyOf = std::conditional_t<JsonRecord<T>, Ref<T>, T>;

/// Logs why a reply did not read, and makes that a failure.
RequestFailure UnreadableReply(const QString& reason);

/// Reads the text of a reply as JSON.
template <class T>
RequestResult<ReplyOf<T>> ReadReply(const RequestResult<>& text) {
  using Typed = RequestResult<ReplyOf<T>>;
  if (!text) return Typed::Failure(text.Error());
  QString reason;
  auto value = Json::Read<ReplyOf<T>>(text->toUtf8(), &reason);
  return value ? Typed::Success(std::move(*value)) : Typed::Failure(UnreadableReply(reason));
}

/// The same once it arrives.
template <class T>
RequestPromise<ReplyOf<T>> ReadReply(const RequestPromise<>& reply) {
  RequestPromise<ReplyOf<T>> typed;
  reply.Always([typed](const RequestResult<>& text) { typed.Settle(ReadReply<T>(text)); });
  return typed;
}
