#pragma once

#include "engine/widgets/button.h"
#include "posts/base_post_item.h"

/// The card of an event from an outside source, which can be booked until its time has passed.
class IntegrationPostItem : public BasePostItem {
  Q_OBJECT
  /// The template shapes the carousel by this: width over height of the widest photo.
  Q_PROPERTY(double imageAspectRatio MEMBER imageAspectRatio NOTIFY imageAspectRatioChanged)
  FIELD(QString, activeEventSprite)
  FIELD(QString, retiredEventSprite)
  FIELD(QString, eventActionSprite)
  FIELD(QColor, activeTitleColor)
  FIELD(QColor, retiredTitleColor)
  FIELD(Label*, postDate)
  FIELD(Picture*, integrationIcon)
  FIELD(Button*, integrationLinkButton)

 public:
  IntegrationPostItem();
  void Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view, MentionUsers mentions = {},
             bool interactable = true) override;

  Q_INVOKABLE void OnExternalLinkClicked();

 Q_SIGNALS:
  void imageAspectRatioChanged();

 protected:
  void UpdateValues() override;

 private:
  void SetIntegrationData();
  bool IsActiveEvent() const { return validityType == WallIntegrationItemValidityType::Active; }

  WallIntegrationItemValidityType validityType = WallIntegrationItemValidityType::Active;
  double imageAspectRatio = 4.0 / 3;
};
