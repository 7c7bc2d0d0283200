#pragma once

#include "core/data/user_data.h"
#include "engine/widgets/button.h"
#include "ui/autocomplete/auto_search_assist.h"
#include "ui/images/url_image.h"
#include "ui/list/row_pool.h"

/// Offers the saved searches of one search box while that is empty.
class AutoSearchHistoryPopup : public AutoSearchPicker {
  Q_OBJECT
  FIELD(QQmlComponent*, searchItemTemplate)
  FIELD(QQuickItem*, searchContent)
  OPTIONAL_FIELD(int, searchLimit, 8)

 public:
  void Setup(const Args& args) override;
  void Search(const QString& text) override { text.isEmpty() ? LoadSearches() : Hide(); }
  Q_INVOKABLE void OnSelectItem(const QString& search) { onSelectResult.Raise(searchId, search); }

 protected:
  void OnCreated() override { searchItems.Init(searchItemTemplate, searchContent); }

 private:
  void LoadSearches();

  RowPool<Button> searchItems;
  QString searchId;
};

/// The row of a user who can be mentioned.
class AutoSearchUserItem : public Component {
  Q_OBJECT
  FIELD(Button*, button)
  FIELD(UrlImage*, photoImage)

 public:
  void Setup(const UserProfileData& profile, std::function<void()> onSelectProfile);
};

/// Offers the users whose name or handle starts with the typed word.
class AutoSearchUserPopup : public AutoSearchPicker {
  Q_OBJECT
  FIELD(QQmlComponent*, searchFriendItemTemplate)
  FIELD(QQuickItem*, searchContent)
  FIELD(QQuickItem*, searchingIcon)
  OPTIONAL_FIELD(int, searchLimit, 12)
  OPTIONAL_FIELD(bool, hideOnNoResult, true)

 public:
  void Setup(const Args& args) override;
  void Search(const QString& text) override;
  void SearchMany(const QStringList& searches) override;

 protected:
  void OnCreated() override { searchFriendItems.Init(searchFriendItemTemplate, searchContent); }

 private:
  using Users = List<Ref<UserProfileData>>;

  RowPool<AutoSearchUserItem> searchFriendItems;
  Users userList;
};
