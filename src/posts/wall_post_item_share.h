#pragma once

#include "core/data/user_data.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/share/share_card.h"

/// A post laid out as a card, pictured and shared with a link to its author.

class WallPostItemShare : public UIPopupBase {
  Q_OBJECT
  FIELD(ShareCard*, card)
  FIELD(QQuickItem*, shareButton)
  FIELD(UrlImage*, profileImage)
  FIELD(Label*, profileNameText)
  FIELD(Label*, footerText)
  /// The text above a picture, and the larger one that stands alone.
  FIELD(Label*, postText)
  FIELD(Label*, postTextOnly)
  FIELD(Picture*, postImage)

 public:
  static constexpr char PROFILE_NAME_FORMAT[] = "<b>{0}</b> ( @{1} )";
  static constexpr char GET_APP_FORMAT[] = "{0} posted on Tirvo. Get app now!";

  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressShare();
  Q_INVOKABLE void OnPressExit() { Close(); }

 private:
  void ShowPost(const QString& text, const QImage& image);

  Ref<UserProfileData> userData;
};
