#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

/// Whose bubble this is and what it holds; its template takes its side, colours and paddings from that.
class V2ChatBubbleAppearanceController : public Component {
  Q_OBJECT
  Q_PROPERTY(bool mine MEMBER mine NOTIFY changed)
  Q_PROPERTY(bool hasAttachmentOrLocation MEMBER hasAttachmentOrLocation NOTIFY changed)
  Q_PROPERTY(bool hasText MEMBER hasText NOTIFY changed)
  FIELD(Label*, chatText)
  /// Mentions and links take this colour in an own bubble, where theirs would not show.
  FIELD(QColor, mineChatTextColor)

 public:
  void SetOwnership(bool isMine, bool withAttachmentOrLocation, bool withText);

 Q_SIGNALS:
  void changed();

 private:
  bool mine = false;
  bool hasAttachmentOrLocation = false;
  bool hasText = true;
};
