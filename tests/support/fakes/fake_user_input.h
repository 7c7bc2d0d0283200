#pragma once

#include "platform/address_book.h"
#include "platform/desktop/media/test_picture_feed.h"
#include "platform/media_sources.h"
#include "platform/share_sheet.h"
#include "platform/sign_in_providers.h"

/// A promise that has its answer already: the error if there is one, otherwise the value.
template <class T, class E = QString>
Promise<T, E> Answered(T value, const std::optional<E>& error = {}) {
  Promise<T, E> answer;
  error ? answer.Reject(*error) : answer.Resolve(std::move(value));
  return answer;
}

/// Every pick gives the files that are set; with none, the user backs out.
struct FakeGallery : IGallery {
  bool CanPickSeveral() const override { return canPickSeveral; }
  Promise<QStringList> Pick(GalleryMedia media, bool several) override {
    ++picks;
    const QStringList& files = media == GalleryMedia::Images ? images : videos;
    return Answered(several ? files : files.mid(0, 1));
  }

  QStringList images;
  QStringList videos;
  bool canPickSeveral = true;
  int picks = 0;
};

/// The camera screen gives the files that are set, and the live cameras are the test pictures.
struct FakeCamera : ICameraCapture, ICameras {
  Promise<QString> TakePicture() override { return Answered(photo); }
  Promise<QString> RecordVideo() override { return Answered(video); }
  std::vector<CameraDevice> Devices() const override { return devices; }
  std::unique_ptr<ICameraFeed> Open(const QString& name, QSize, int) override { return TestPictureFeed::Open(name); }

  QString photo;
  QString video;
  std::vector<CameraDevice> devices = TestPictureFeed::Devices();
};

/// Records what is shared.
struct FakeShareSheet : IShareSheet {
  Promise<ShareResult> Share(const ShareRequest& request) override {
    requests.push_back(request);
    return Answered(result);
  }

  std::vector<ShareRequest> requests;
  ShareResult result = ShareResult::Shared;
};

/// Gives `contacts`, or `error` when that is set.
struct FakeAddressBook : IAddressBook {
  Promise<std::vector<DeviceContact>> ReadContacts() override { return Answered(contacts, error); }

  std::vector<DeviceContact> contacts;
  std::optional<QString> error;
};

/// Signs in as `account`, or fails with `error` when that is set.
struct FakeGoogleSignIn : IGoogleSignIn {
  Promise<GoogleAccount, GoogleSignInError> SignIn(const GoogleSignInOptions&) override {
    signedIn = !error;
    return Answered(account, error);
  }
  void SignOut() override { signedIn = false; }

  GoogleAccount account{"test-google-token", "grace@example.com", "Grace Example"};
  std::optional<GoogleSignInError> error;
  bool signedIn = false;
};

/// Unsupported, as on a desktop, until a test says otherwise.
struct FakeAppleSignIn : IAppleSignIn {
  bool IsSupported() const override { return supported; }
  Promise<AppleCredential> LoginWithAppleId() override { return Answered(credential, error); }
  Promise<AppleCredential> QuickLogin() override { return Answered(credential, error); }
  Promise<AppleCredentialState> GetCredentialState(const QString&) override { return Answered(state, error); }

  bool supported = false;
  AppleCredential credential{
      .userId = "test-apple-user", .identityToken = "test-apple-token", .fullName = "Ada Example"};
  AppleCredentialState state = AppleCredentialState::Authorized;
  std::optional<QString> error;
};
