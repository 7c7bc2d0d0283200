/*
 * Remembers where the next page of attendees starts in each direction.
 */
#include "communities/experiences/experience_attendees_request_manager.h"

void ExperienceAttendeesRequestManager::SaveContinuationData(const Page& page, WallPostsDirection direction) {
  const bool isDown = direction == WallPostsDirection::Down;
  if (HasData(page)) (isDown ? downContinuationToken : upContinuationToken) = page->continuationToken;
  if (data.empty()) upContinuationToken = page->continuationToken;
  // 15 entries mean there may be more, so a total of 30 needs a third, empty page to reveal the
  // end.
  if (isDown) hasMoreDataAtEnd = page->data.Count() >= MAX_ITEMS_PER_REQUEST;
}

QML_TYPE(ExperienceAttendeesRequestManager)

#include "moc_experience_attendees_request_manager.cpp"
