/*
 * Declares the composer popup, which both listens to other screens and reports to its own
 * listener. Incoming events go through a table of handlers that change the draft, while button
 * presses start picks, open screens or send. The state of one post lives in the draft, the input
 * and the carousel, and they are brought together when it is sent.
 */
#pragma once

#include "core/data/post_data.h"
#include "core/events/event_table.h"
#include "core/screens/camera_composer.h"
#include "core/screens/ui_popup_base.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/uploading_send.h"
#include "walls/composer/composer_header.h"
#include "walls/composer/media_picker.h"
#include "walls/composer/post_draft.h"
#include "walls/composer/suggested_hashtags.h"

/// Writes and sends one post, community post or experience.
class WallNewPostPopup : public UIPopupBase,
                         public ICustomEventListener,
                         public ICustomEventSender,
                         public ICameraComposer {
  Q_OBJECT
  FIELD(PathItemAsset*, sendPostRequest)
  FIELD(ComposerHeader*, header)
  FIELD(TokenInput*, inputField)
  FIELD(SuggestedHashtags*, suggestedHashtags)
  FIELD(AttachmentCarousel*, carousel)
  FIELD(Button*, createButton)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    // Passes events on to the table; a new kind of answer needs an entry in Events(), not a change
    // here.
    events.Handle(sender, evName, args);
  }

  // The type is fixed to a photo, so the user is not asked to choose between photo and video.
  void OnCreatePostViaCamera() override { Run(AddMedia(PickMedia(CaptureOrLibrary::Capture, MediaType::Photo))); }

  Q_INVOKABLE void OnPressedAddFromCaptureToPost() { AddFrom(CaptureOrLibrary::Capture); }
  Q_INVOKABLE void OnPressedAddFromLibraryToPost() { AddFrom(CaptureOrLibrary::Library); }
  Q_INVOKABLE void OnPressedCheckIn();
  Q_INVOKABLE void OnPressedPostLive();
  Q_INVOKABLE void OnPressedSendPost();
  Q_INVOKABLE void OnPressChangePrivacySettings();
  Q_INVOKABLE void OnPressChangeDateTime();
  Q_INVOKABLE void OnPressChangeAddress();

 protected:
  // Does nothing when the opener named no source, since AddFrom() accepts only capture and
  // library.
  void OnStarted() override { AddFrom(initialSource); }
  void OnDestroyed() override;

 private:
  void ReadArguments(const Args& args);
  void SetupUIElements();
  void OnPostContentChanged();
  /// Opens a screen that answers this one.
  template <class R>
  void AskForAnswer(R record);

  void AddFrom(CaptureOrLibrary source);
  // Takes a pick that may still be running, so both the asking and the photo-only path can use it.
  Task AddMedia(Async<List<PickedMedium>> picking);
  Task WaitUploadingContentAndSendPost();
  void OnPostSent();

  // Filled in Setup() and then changed by the answers of other screens. A copy of it outlives the
  // popup after sending.
  PostDraft draft;
  // Stays null until the server has accepted the post.
  Ref<PostData> newPostData;
  /// The pick that the opener asked for. It waits for the start, so that its selector lies over the composer.
  CaptureOrLibrary initialSource = CaptureOrLibrary::Unknown;
  UploadingSend sending;
  EventTable Events();
  // Built once during construction. The handlers capture `this`, so the table must not outlive or
  // leave this object.
  EventTable events = Events();
};
