/*
 * Keeps the paging state and the requests under way for loaders of any item type. `RequestPage`
 * picks the token of its direction, and `SendPage` tracks the request and guards its reply against
 * aborts. Refusals, failures and received pages all end in `FinishedProcessingResponse`, which
 * raises the result event.
 */
#include "core/loaders/data_request_manager.h"

bool DataRequestManagerBase::CanRequestData(WallPostsDirection direction) {
  if (std::exchange(isFirstRequest, false)) return true;
  // The `&&` belongs to the second branch alone: running out of data at the end does not block a
  // refresh.
  return direction == WallPostsDirection::Up ? canFetchAtPullToRefresh : canFetchAtScrollEnd && hasMoreDataAtEnd;
}

void DataRequestManagerBase::ResetRequestParams() {
  downContinuationToken = upContinuationToken = "";
  hasMoreDataAtEnd = isFirstRequest = true;
}

void DataRequestManagerBase::AbortAllRequests() {
  // Outdates the replies still to come. One sent at count 2 finds 3 and is ignored, even if it
  // arrives despite the abort.
  ++aborts;
  RequestInProgress = false;
  // The list is emptied before the aborts, so nothing they set off can change it during the loop.
  for (const RequestHandle& request : std::exchange(running, {})) request.Abort();
}

void DataRequestManagerBase::OnFailedToReceiveData(WallPostsDirection direction,
                                                   RequestFailureType requestFailureType) {
  FinishedProcessingResponse({.requestFailureType = requestFailureType, .direction = direction});
}

void DataRequestManagerBase::FinishedProcessingResponse(const DataRequestResultArgs& result) {
  // Cleared before the event, so that a listener may ask for the next page at once without its new
  // flag being overwritten.
  RequestInProgress = false;
  SendEvent(ON_REQUEST_RESULT_EVENT, result);
}

void DataRequestManagerBase::RequestPage(const RequestParameters& parameters, WallPostsDirection direction,
                                         std::function<void(const RequestResult<>&)> onReply) {
  lastRequestParameters = parameters;
  RequestInProgress = true;  // first, since a request refused before it is sent reports at once
  SendPage(parameters, direction == WallPostsDirection::Up ? upContinuationToken : downContinuationToken,
           std::move(onReply));
}

void DataRequestManagerBase::SendPage(const RequestParameters& parameters, const QString& token,
                                      std::function<void(const RequestResult<>&)> onReply) {
  // Drops the handles of finished requests, which would otherwise pile up until an abort.
  running.RemoveIf([](const RequestHandle& request) { return !request.IsRunning(); });
  auto request = Get(CurrentRequest());
  const auto reply = request.With("continuationToken", token).With(parameters).Track(running.emplace_back()).Send();
  reply.Then(this, [=, this, before = aborts](const auto& text) {
    if (aborts == before) onReply(text);
  });
}

void DataRequestManagerBase::LogFailure(const RequestFailure& failure) const {
  Log::Error(Format("Failed To get Data in {0} with error: {1}", Item()->objectName(), failure));
}

#include "moc_data_request_manager.cpp"
