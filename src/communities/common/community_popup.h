#pragma once

#include <QColor>

#include "core/data/community_data.h"
#include "core/events/custom_event.h"
#include "core/rest/request.h"
#include "core/screens/ui_popup_base.h"

/// The base of the screens about one community: its shared record, its colour and its requests.
class CommunityPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  /// For the template to paint with.
  Q_PROPERTY(QColor communityColor READ CommunityColor NOTIFY communityChanged)

 public:
  static constexpr char SERVER_ERROR[] = "Server returned error";
  static constexpr char GENERAL_ERROR[] = "Something went wrong, please try again";
  static constexpr char EMPTY_TITLE[] = "Title cannot be empty";

  QColor CommunityColor() const;

 Q_SIGNALS:
  void communityChanged();

 protected:
  void SetCommunity(Ref<CommunityData> community);
  /// Reads the record that the screen was opened with, and takes its community and, if it has one, its listener.
  template <class R>
  R TakeOpened(const Args& args) {
    R opened = args.Opened<R>();
    SetCommunity(opened.community);
    if constexpr (requires { opened.listener; }) SetOneListener(opened.listener);
    return opened;
  }
  /// Adds the community's identifier: `co_await Here(Get(asset)).Send()`.
  RequestBuilder Here(RequestBuilder request) const;

  /// Waits for a reply behind the loading icon, and logs a failure.
  template <class T>
  Async<RequestResult<T>> Blocking(RequestPromise<T> request) {
    const auto busy = uiSystem->Busy();
    const auto reply = co_await request;
    if (!reply) ReportFailure(reply.Error());
    co_return reply;
  }

  Ref<CommunityData> communityData;
};
