#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"

struct PostDraft;

/// The rows above the composer's input that say where the post goes and, for an experience, when and for whom.
class ComposerHeader : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, addressBlock)
  FIELD(Label*, addressText)
  FIELD(Panel*, categoryGradient)
  FIELD(Picture*, categoryIcon)
  FIELD(QQuickItem*, communityHeader)
  FIELD(Panel*, communityGradient)
  FIELD(Picture*, communityIcon)
  FIELD(Label*, communityLabel)
  LIST_FIELD(QQuickItem, communityObjects)
  FIELD(Label*, communityDateLabel)
  FIELD(Label*, communityPrivacyLabel)

 public:
  void Show(const PostDraft& draft);

 private:
  void ShowCommunity(const PostDraft& draft);
  void ShowVisibility(const PostDraft& draft);
};
