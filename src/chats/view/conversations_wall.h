#pragma once

#include "chats/messages/chat_events.h"
#include "chats/messages/chat_members.h"
#include "chats/view/chat_message_list.h"
#include "core/data/new_post_data.h"
#include "core/events/event_table.h"
#include "core/notifications/notification_content.h"
#include "core/rest/request.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/autocomplete/auto_search_assist.h"
#include "ui/popups/wall_popup_base.h"
#include "ui/widgets/member_summary.h"
#include "walls/composer/token_input.h"

/// One chat.
class ConversationsWall : public WallPopupBase,
                          public IPostScreen,
                          public ICustomEventListener,
                          public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, sendPostRequest)
  FIELD(PathItemAsset*, getConversationDatasRequest)
  FIELD(PathItemAsset*, getWallDataRequestFromWallId)
  FIELD(PathItemAsset*, getPostsDataRequest)
  FIELD(PathItemAsset*, getPostsAroundPost)
  FIELD(ChatMessageList*, messages)
  FIELD(Label*, titleText)
  FIELD(Label*, addressText)
  FIELD(MemberSummary*, members)
  FIELD(AutoSearchAssist*, mentionAssist)
  FIELD(TokenInput*, inputField)
  FIELD(Button*, sendButton)
  FIELD(QQuickItem*, inputBlock)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  /// Jumps to one message. The last three mean nothing in a chat.
  void ShowPost(const QString& postId, const QString& continuationToken, bool openComments, const QString& commentId,
                bool hideAfter) override;
  void ShowLeftChatNoticePopup();
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressedSendTextPost();
  Q_INVOKABLE void OnPressedAddAttachment();
  Q_INVOKABLE void OnPressedOpenChatSettings();
  Q_INVOKABLE void OnPressShowLocation() { Run(ShowLocation()); }
  Q_INVOKABLE void OnPressedPostsOnTop() { messages->View()->ScrollToTopRight(); }

  void SendLocationChangeAsNewPost(const List<QString>& attachmentIds, bool isNewChat);
  void SendAddRemoveMemberAsNewPost(bool isAdd, const QString& userId, const QString& userName);
  void SendEmptyCheckInPost(PostPrivacyOptions postPrivacy);
  QString GetConversationCreatorName() const;
  static bool IsUserRestricted(const SimpleWallData& wall);
  void SetLoadingOlderPostsIndicatorVisibility(bool visible, bool refreshRSR);
  void SetLoadingNewerPostsIndicatorVisibility(bool visible, bool refreshRSR);
  int DeletePostsFrom(WallPostsDirection direction);
  const ChatHistory& History() const { return messages->history; }

 protected:
  void OnBeginMinimize() override;
  void OnBeginMaximize() override;
  void OnEndMaximize() override;
  void OnDestroyed() override;

 private:
  /// The events that the chat's own screens send it, in conversations_wall_actions.cpp; it hands the rest to its list.
  EventTable Events();

  // Opening, in conversations_wall.cpp.
  Task InitializeScrollRect();
  Async<bool> RequestGetConversationData(QString conversationId);
  Async<bool> RequestWallInfo();
  void SetupWallData();
  void ShowMembers(const UserList& users);
  Task ShowLocation();

  // Pages, in conversations_wall_paging.cpp.
  void PullToRefresh();
  /// Newer messages; while the first page has never come, that page again.
  void FetchNewer(bool showLoadingIndicator);
  void ReachedScrollEnd();
  Task RequestPostsInfo(WallPostsDirection direction, QString continuationToken, bool showLoadingIndicator);
  Task JumpTo(QString postId, QString continuationToken);
  /// Takes a page, or its failure, and tells which it was.
  Async<bool> ReceivePage(RequestBuilder request, WallPostsDirection direction, bool showLoadingIndicator);
  void CreatePosts(const PostRootData& page, WallPostsDirection direction);
  void ShowLoading(WallPostsDirection direction, bool visible);
  bool CheckShowInviteFriendsBubble();
  void ResumePagingAfter(double seconds);
  /// Fetches newer messages in a while, in place of a refresh that was due.
  void RefreshLater();

  // Sending and events, in conversations_wall_actions.cpp.
  void OnChangeText();
  Task SendPost(QString toWallId, NewPostBodyData body);
  Task SendSystemMessage(NewPostBodyData body, bool opensChat);
  void OnNewPost(const Ref<PostData>& post);
  Task OnMembersUpdated(WallSettingArgs change);
  void OnLocationChanged(const ChangeLocationArgs& change);
  Task FetchChatAgain();
  /// Opens the screen that `args` holds the record of, for this chat, and hears it.
  void OpenForChat(const Args& args);

  QString wallId;
  Ref<WallData> wallData;
  Ref<ConversationData> conversationData;
  QString downContinuationToken;
  QString upContinuationToken;
  bool postsCreated = false;
  bool missedScrollEnd = false;
  /// Whether the last page failed.
  bool failing = false;
  bool openSettings = false;
  Routine showPostRoutine;
  Routine refreshChat;
  EventTable events = Events();
};
