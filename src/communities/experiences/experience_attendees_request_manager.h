#pragma once

#include "core/loaders/data_request_manager.h"

/// A member's answer to an experience.
struct AttendeeData {
  int id = 0;
  QString userId;
  QString userName;
  QString profilePicture;
  PostStatus postStatus = PostStatus::Unspecified;

  RECORD(AttendeeData, id, userId, userName, profilePicture, postStatus)
};

/// One page of attendees.
struct AttendeeRootData {
  List<Ref<AttendeeData>> data;
  QString continuationToken;

  RECORD(AttendeeRootData, data, continuationToken)
};

/// The paged loader of attendees. A page that is not full is the last.
class ExperienceAttendeesRequestManager : public DataRequestManager<AttendeeData, AttendeeRootData> {
  Q_OBJECT

 public:
  static constexpr int MAX_ITEMS_PER_REQUEST = 15;

 protected:
  bool HasData(const Page& page) const override { return page && !page->data.empty(); }
  void SaveContinuationData(const Page& page, WallPostsDirection direction) override;
  bool AddData(WallPostsDirection direction, const Page& page, const Ref<WallData>&) override {
    return Merge(direction, page->data, &AttendeeData::userId);
  }
};
