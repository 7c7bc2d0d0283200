#pragma once

#include "communities/join/community_presentation.h"

/// Presents a community to a stranger, who can join it or ask to.
class V3CommunityJoin : public CommunityPresentation {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataFromWallId)
  FIELD(PathItemAsset*, joinCommunity)
  FIELD(Label*, communityAddress)
  FIELD(Label*, communityDescription)
  FIELD(Label*, communityJoinText)
  FIELD(QQuickItem*, openCommunityHomeButton)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void JoinCommunity() { Run(Join()); }

 private:
  Task LoadAddress();
  Task Join();
};
