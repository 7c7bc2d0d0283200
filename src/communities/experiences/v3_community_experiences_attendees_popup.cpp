/*
 * Loads attendees page by page and shows them in sections by answer. GetAttendees asks the request
 * manager for a page, whose result returns as an event to OnAttendeesRequestResult; that rebuilds
 * `items` and has the scroll view read them back through the data source methods. `busy` allows
 * one request at a time, so scrolling and refreshing cannot overlap.
 */
#include "communities/experiences/v3_community_experiences_attendees_popup.h"

#include "communities/experiences/attendee_cells.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityExperiencesAttendeesPopup::Setup(const Args& args) {
  postData = TakeOpened<CommunityExperienceAttendeesArgs>(args).experience;
  experienceAttendeesRequestManager->Init();
  experienceAttendeesRequestManager->SetOneListener(this);
  GetAttendees();
}

void V3CommunityExperiencesAttendeesPopup::GetAttendees() {
  if (busy) return;
  const RequestParameters parameters{{"wallId", communityData->communityHomeId},
                                     {"postId", postData->postId},
                                     {"count", ToText(ExperienceAttendeesRequestManager::MAX_ITEMS_PER_REQUEST)}};
  // Taken before the request starts, because the result handler releases it; taken afterwards, it
  // could stay held if the result came at once.
  busy.emplace(uiSystem->Busy());
  experienceAttendeesRequestManager->RequestData(parameters, WallPostsDirection::Down);
}

void V3CommunityExperiencesAttendeesPopup::PullToRefresh() {
  if (busy) return;
  // Reached only with no request under way, so a late page cannot land in the emptied data.
  experienceAttendeesRequestManager->ResetData();
  GetAttendees();
}

EventTable V3CommunityExperiencesAttendeesPopup::Events() {
  EventTable events;
  events.On<DataRequestResultArgs>(DataRequestManagerBase::ON_REQUEST_RESULT_EVENT,
                                   [this](const DataRequestResultArgs& result) { OnAttendeesRequestResult(result); });
  return events;
}

void V3CommunityExperiencesAttendeesPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityExperiencesAttendeesPopup::OnAttendeesRequestResult(const DataRequestResultArgs& result) {
  // Released on success and failure alike, since GetAttendees does nothing while it is held.
  busy.reset();
  const bool failed = result.requestFailureType == RequestFailureType::RequestFailed;
  const bool hasAttendees = !experienceAttendeesRequestManager->Data().empty();
  scrollRect->SetActive(hasAttendees);
  Objects::SetActive(emptyNotice, !hasAttendees && !failed);
  if (!hasAttendees) return;

  const bool isComplete = !experienceAttendeesRequestManager->HasMoreDataAtEnd();
  // An empty last page adds no data but still needs a redraw: showsEnd turns true and the item
  // count grows by one for the end marker.
  if (result.newDataAdded || isComplete != showsEnd) {
    showsEnd = isComplete;
    SortAttendeesData();
    scrollRect->IsInitialized() ? scrollRect->ReloadData(true) : scrollRect->Initialize(this);
  } else if (failed) {
    uiSystem->ShowMessage("Cannot get attendess data");
  }
}

void V3CommunityExperiencesAttendeesPopup::SortAttendeesData() {
  items.clear();
  // This order is the order of the sections, and attendees with another status are left out. Two
  // Going and one NotInterested give five items: heading, row, row, heading, row.
  for (const PostStatus status : {PostStatus::Going, PostStatus::Interested, PostStatus::NotInterested}) {
    auto section = experienceAttendeesRequestManager->Data();
    section.RemoveIf([status](const auto& attendee) { return attendee->postStatus != status; });
    if (!section.empty()) items.push_back({.status = status, .count = section.Count()});
    for (const auto& attendee : section) items.push_back({attendee});
  }
}

CellPrototype V3CommunityExperiencesAttendeesPopup::GetPrototypeCell(int index) const {
  // The index just past the items is the end marker: with 5 items, index 5.
  if (!items.HasIndex(index)) return noMoreAttendeesIndicator;
  return items[index].attendee ? rowTemplate : headerTemplate;
}

void V3CommunityExperiencesAttendeesPopup::SetCellData(ICell* cell, int index) {
  if (!items.HasIndex(index)) return;
  const ListItem& item = items[index];
  // The cell's own type decides which Init runs, so it must agree with the template chosen in
  // GetPrototypeCell.
  if (auto* header = cell->As<V3CommunityExperienceAttendeeHeader>()) header->Init(item.status, item.count);
  if (auto* row = cell->As<V3CommunityExperienceAttendeeData>()) row->Init(item.attendee);
}

QML_TYPE(V3CommunityExperiencesAttendeesPopup)

#include "moc_v3_community_experiences_attendees_popup.cpp"
