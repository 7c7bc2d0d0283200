#pragma once

#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/rest/request.h"
#include "engine/scene/component.h"

enum class RequestFailureType { None = -1, RequestFailed, NoData };

/// How a page request ended.
struct DataRequestResultArgs {
  bool success = false;
  bool newDataAdded = false;
  RequestFailureType requestFailureType = RequestFailureType::None;
  WallPostsDirection direction = WallPostsDirection::Down;
};

/// What a paged loader does whatever its items are: tokens, permission, aborts and the result event.
class DataRequestManagerBase : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getUserPostsRequest)
  OPTIONAL_FIELD(bool, canFetchAtScrollEnd, true)
  OPTIONAL_FIELD(bool, canFetchAtPullToRefresh, false)

 public:
  /// Carries a `DataRequestResultArgs`.
  static constexpr char ON_REQUEST_RESULT_EVENT[] = "ON_REQUEST_RESULT_EVENT";
  static constexpr int MAX_RETRIES_WITH_NO_RESULTS = 3;

  bool HasMoreDataAtEnd() const { return hasMoreDataAtEnd; }
  bool HasMoreDataAtStart() const { return canFetchAtPullToRefresh; }
  /// The first request after a reset is always allowed, and asking uses that up.
  bool CanRequestData(WallPostsDirection direction);
  /// Starts paging anew and keeps the items.
  void ResetRequestParams();
  /// The aborted requests report nothing.
  void AbortAllRequests();
  void OnFailedToReceiveData(WallPostsDirection direction, RequestFailureType requestFailureType);

  bool RequestInProgress = false;

 protected:
  void OnDestroyed() override { AbortAllRequests(); }
  virtual PathItemAsset* CurrentRequest() const { return getUserPostsRequest; }
  virtual void FinishedProcessingResponse(const DataRequestResultArgs& result);

  /// Sends the request for the next page; `AbortAllRequests` keeps `onReply` from being called.
  void RequestPage(const RequestParameters& parameters, WallPostsDirection direction,
                   std::function<void(const RequestResult<>&)> onReply);
  /// The same for a page at this token, leaving the paging as it is.
  void SendPage(const RequestParameters& parameters, const QString& token,
                std::function<void(const RequestResult<>&)> onReply);
  void LogFailure(const RequestFailure& failure) const;

  RequestParameters lastRequestParameters;
  QString downContinuationToken;
  QString upContinuationToken;
  int requestRetriesWithNoResults = 0;
  bool hasMoreDataAtEnd = true;

 private:
  List<RequestHandle> running;
  int aborts = 0;
  bool isFirstRequest = true;
};

/// Pages through a list of the server in both directions. `T` is the item's record and `R` what one page reads as.
template <class T, class R>
class DataRequestManager : public DataRequestManagerBase {
 public:
  using Items = List<Ref<T>>;
  using Page = ReplyOf<R>;

  /// In display order.
  Items& Data() { return data; }
  const Items& Data() const { return data; }

  virtual void Init() { ResetData(); }
  void ResetData() {
    data.clear();
    ResetRequestParams();
  }

  void RequestData(const RequestParameters& parameters, WallPostsDirection direction,
                   std::function<void(const Page&)> onReceive = {}, std::function<void()> onFail = {},
                   Ref<WallData> requestingWallData = {}) {
    if (!CanRequestData(direction)) return OnFailedToReceiveData(direction, RequestFailureType::NoData);
    RequestPage(parameters, direction, [=, this](const RequestResult<>& text) {
      const auto page = ReadReply<R>(text);
      if (!page) {
        LogFailure(page.Error());
        if (onFail) onFail();
        return OnFailedToReceiveData(direction, RequestFailureType::RequestFailed);
      }
      if (HasData(*page) || !data.empty()) {
        OnDataReceived(*page, direction, requestingWallData);
      } else {
        OnFailedToReceiveData(direction, RequestFailureType::NoData);
      }
      if (onReceive) onReceive(*page);
    });
  }

  /// The first page for these parameters, for a caller that shows that page alone: the list, its paging and its
  /// events stay as they are, so that several such pages can be under way. Null after a failure.
  void RequestFirstPage(const RequestParameters& parameters, std::function<void(const Page&)> onReply) {
    SendPage(parameters, "", [=, this](const RequestResult<>& text) {
      const auto page = ReadReply<R>(text);
      if (!page) LogFailure(page.Error());
      onReply(page ? *page : Page());
    });
  }

  void OnDataReceived(const Page& page, WallPostsDirection direction, Ref<WallData> requestingWallData) {
    SaveContinuationData(page, direction);
    const bool added = AddData(direction, page, requestingWallData);
    const bool allKnown = !added && direction == WallPostsDirection::Down && HasData(page);
    if (allKnown && requestRetriesWithNoResults++ < MAX_RETRIES_WITH_NO_RESULTS) {
      return RequestData(RequestParameters(lastRequestParameters), direction, {}, {}, requestingWallData);
    }
    requestRetriesWithNoResults = 0;
    FinishedProcessingResponse({added, added, RequestFailureType::None, direction});
  }

 protected:
  virtual bool HasData(const Page& page) const = 0;
  /// Runs before the page is merged.
  virtual void SaveContinuationData(const Page& page, WallPostsDirection direction) = 0;
  /// Tells whether the page brought anything new.
  virtual bool AddData(WallPostsDirection direction, const Page& page, const Ref<WallData>& requestingWallData) = 0;

  /// Puts the items whose `key` is not listed yet at the end that `direction` names; false when there are none.
  template <class Key>
  bool Merge(WallPostsDirection direction, Items items, Key key) {
    items.RemoveIf([&](const Ref<T>& item) {
      return !item ||
             data.Any([&](const Ref<T>& known) { return std::invoke(key, *known) == std::invoke(key, *item); });
    });
    data.insert(direction == WallPostsDirection::Up ? data.begin() : data.end(), items.begin(), items.end());
    return !items.empty();
  }

  Items data;
};
