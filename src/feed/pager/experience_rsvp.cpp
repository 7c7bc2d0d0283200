/*
 * Loads and changes a member's answer to an experience and keeps the count line in step with it.
 * Load starts two independent requests, and Reset drops both so that the component can serve
 * another post. A new answer goes to the server first and is applied to the counts and the button
 * only after it was accepted.
 */
#include "feed/pager/experience_rsvp.h"

#include "core/events/community_events.h"
#include "core/screens/ui_system.h"

void RSVPStatusCount::Add(PostStatus status, int people) {
  // A status outside these three, such as Unspecified, changes nothing, so a first answer is not
  // subtracted from any count.
  if (status == PostStatus::Going) going += people;
  if (status == PostStatus::Interested) interested += people;
  if (status == PostStatus::NotInterested) notInterested += people;
}

QString RSVPStatusCount::Summary() const {
  // Going takes precedence: 2 going and 5 interested read "2 people are going", while 0 going and
  // 1 interested read "1 person is interested".
  const int people = going > 0 ? going : interested;
  if (people <= 0) return {};
  return Format(people > 1 ? "{0} people are {1}" : "{0} person is {1}", people, going > 0 ? "going" : "interested");
}

void ExperienceRsvp::Reset() {
  statusLoad.Cancel();
  countsLoad.Cancel();
  // An answer still being sent is not aborted here. The cleared id lets it notice, when it
  // returns, that its post is gone.
  postId.clear();
  myPostStatus = PostStatus::Unspecified;
  gotStatusData = false;
  rsvpStatsCount = nullptr;
  for (const auto& items :
       {statusLoading, rsvpLoading, List<QQuickItem*>{joinButtonGo, statusButton, goingPeopleCountGo}}) {
    Objects::SetActive(items, false);
  }
}

void ExperienceRsvp::OnDestroyed() {
  Reset();
  statusChange.Abort();
}

void ExperienceRsvp::Load(const QString& homeWallId, const QString& experienceId) {
  wallId = homeWallId;
  postId = experienceId;
  // A separate flag marks the status as known, because Unspecified is also the value before
  // loading. Moving to another post needs Reset first, or the old post's results would count as
  // known.
  if (!gotStatusData && !statusLoad.IsRunning()) statusLoad.task = Run(LoadMyStatus());
  if (!rsvpStatsCount && !countsLoad.IsRunning()) countsLoad.task = Run(LoadCounts());
}

Task ExperienceRsvp::LoadMyStatus() {
  Objects::SetActive(statusLoading, true);
  const auto status = co_await About(Get(myPostStatusRequest)).Track(statusLoad.request).As<PostStatus>();
  status ? SetMyPostStatus(*status) : ReportFailure(status.Error());
}

Task ExperienceRsvp::LoadCounts() {
  Objects::SetActive(rsvpLoading, true);
  const auto counts = co_await About(Get(othersPostStatusRequest)).Track(countsLoad.request).As<RSVPStatusCount>();
  Objects::SetActive(rsvpLoading, false);
  if (!counts) co_return ReportFailure(counts.Error());
  rsvpStatsCount = *counts;
  SetRSVPCount();
}

Task ExperienceRsvp::SendMyPostStatusRequest(PostStatus status) {
  const Inject<IUISystem> uiSystem;
  const auto busy = uiSystem->Busy();
  const QString answeredId = postId;
  const PostStatusEventArgs body{status};
  Log::Info(Json::Write(body));
  const auto sent = co_await About(Post(setPostStatusRequest)).Body(body).Track(statusChange).Send();
  if (!sent) {
    // An aborted request was stopped on purpose, so the user gets no message about it.
    if (!sent.Error().IsAborted()) uiSystem->ShowMessage("Cannot change status, please try again later");
    co_return ReportFailure(sent.Error());
  }
  // The answer is saved, but the counts and the button now belong to another post and must stay as
  // they are.
  if (postId != answeredId) co_return;
  if (rsvpStatsCount) {
    // Must come before SetMyPostStatus overwrites the old answer. From Interested to Going,
    // interested loses one and going gains one; repeating the same answer cancels out.
    rsvpStatsCount->Add(myPostStatus, -1);
    rsvpStatsCount->Add(status, 1);
    SetRSVPCount();
  }
  SetMyPostStatus(status);
}

void ExperienceRsvp::SetMyPostStatus(PostStatus status) {
  myPostStatus = status;
  gotStatusData = true;
  const bool attends = status == PostStatus::Interested || status == PostStatus::Going;
  Objects::SetActive(statusLoading, false);
  Objects::SetActive(joinButtonGo, !attends);
  statusButton->SetActive(attends);
  if (attends) statusButton->SetText(EnumName(status));
}

void ExperienceRsvp::SetRSVPCount() {
  goingPeopleCountText->SetText(rsvpStatsCount->Summary());
  Objects::SetActive(goingPeopleCountGo, !goingPeopleCountText->Text().isEmpty());
}

QML_TYPE(ExperienceRsvp)

#include "moc_experience_rsvp.cpp"
