#pragma once

#include "core/data/search_data.h"
#include "core/data/user_data.h"
#include "core/events/custom_event.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

enum class SearchItemType { Unknown = -1, Account, Place, Tag };

/// The place that was chosen among the results.
struct SearchArgs {
  Ref<PoiSearchData> poiSearchData;
};

/// One result of the search screen: a person, a place or a hashtag.
class SearchItem : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(UrlImage*, userProfileIcon)
  FIELD(QQuickItem*, buildingIcon)
  FIELD(QQuickItem*, tagIcon)
  FIELD(Label*, title)
  FIELD(Label*, desc)

 public:
  /// Carries `SearchArgs`.
  static constexpr char SEARCH_BUILDING[] = "SearchBuilding";
  /// The row has opened a person's or a hashtag's screen.
  static constexpr char RESULT_OPENED[] = "SearchResultOpened";

  void SetPersonData(const Ref<UserProfileData>& person);
  void SetBuildingData(const Ref<PoiSearchData>& place);
  void SetHashtagData(const Ref<HashTagData>& hashtag);
  Q_INVOKABLE void OnClick();

 private:
  void Show(SearchItemType type, const QString& firstLine, const QString& secondLine);
  void Open(const QString& popupId, const Args& args);

  SearchItemType itemType = SearchItemType::Unknown;
  QString userId;
  Ref<PoiSearchData> placeData;
  Ref<HashTagData> hashtagData;
};
