/*
 * Adds explanatory pages and a limited set of experience tiles to the shared community
 * presentation.
 */
#pragma once

#include "communities/join/community_presentation.h"
#include "engine/scroll/snap_pager.h"
#include "engine/widgets/panel.h"

/// Welcomes a new member, with pages on what the community offers.
class V3CommunityAcceptJoin : public CommunityPresentation {
  Q_OBJECT
  FIELD(int, maximumVisibleExperiences)
  FIELD(SnapPager*, horizontalScrollSnap)
  FIELD(QQuickItem*, communityHomePanel)
  FIELD(UrlImage*, communityHomeIcon)
  FIELD(Label*, experiencePageText)
  FIELD(QQuickItem*, experiencesContainer)
  FIELD(QQmlComponent*, experienceTemplate)
  FIELD(Panel*, communityPostGradient)
  FIELD(Picture*, communityPostIcon)

 public:
  void Setup(const Args& args) override;

 private:
  // Needs the community taken in Setup; removes the home page unless the community is hidden.
  void SetupPages();
  // Makes at most maximumVisibleExperiences tiles.
  void SetupExperienceTiles();
};
