#pragma once

#include "communities/common/community_popup.h"
#include "communities/experiences/experience_attendees_request_manager.h"
#include "core/data/post_data.h"
#include "core/events/event_table.h"
#include "ui/list/recyclable_scroll_rect.h"

/// Who has answered an experience, grouped by their answer.
class V3CommunityExperiencesAttendeesPopup : public CommunityPopup, public IDataSource, public ICustomEventListener {
  Q_OBJECT
  FIELD(ExperienceAttendeesRequestManager*, experienceAttendeesRequestManager)
  FIELD(RecyclableScrollRect*, scrollRect)
  FIELD(QQuickItem*, emptyNotice)
  /// Ends the list once the last page is there.
  FIELD(QQuickItem*, noMoreAttendeesIndicator)
  FIELD(QQmlComponent*, headerTemplate)
  FIELD(QQmlComponent*, rowTemplate)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  int ItemsCount() const override { return items.Count() + showsEnd; }
  int ExtraItemsVisible() const override { return 6; }
  CellPrototype GetPrototypeCell(int index) const override;
  void SetCellData(ICell* cell, int index) override;
  void PullToRefresh() override;
  void ReachedScrollEnd() override { GetAttendees(); }

 private:
  /// An attendee, or else the heading of a section.
  struct ListItem {
    Ref<AttendeeData> attendee;
    PostStatus status = PostStatus::Unspecified;
    int count = 0;
  };

  EventTable Events();
  void GetAttendees();
  void OnAttendeesRequestResult(const DataRequestResultArgs& result);
  void SortAttendeesData();

  Ref<PostData> postData;
  List<ListItem> items;
  bool showsEnd = false;
  /// Held while a page is on its way.
  std::optional<ScopeGuard> busy;
  EventTable events = Events();
};
