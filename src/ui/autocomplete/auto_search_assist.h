#pragma once

#include <QMap>

#include "engine/base/args.h"
#include "engine/scene/component.h"

/// The base of the small lists of suggestions beside a text field.
class AutoSearchPicker : public Component {
  Q_OBJECT

 public:
  virtual void Setup(const Args& args) {}
  virtual void Search(const QString& text) {}
  virtual void SearchMany(const QStringList& searches) {}
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// An identifier and a keyword.
  Event<QString, QString> onSelectResult;
  Event<QMap<QString, QString>> onSelectResults;
};

/// Makes a text field's picker on first use, drives it and hands the user's choice on.
class AutoSearchAssist : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, pickerPopupParent)
  FIELD(QQmlComponent*, searchMiniPickerTemplate)

 public:
  /// For the history: [its id, whether to load it later]. For mentions: [users], or nothing for the user's friends.
  void Setup(const Args& args) { Picker()->Setup(args); }
  Q_INVOKABLE void OnChangeSearch(const QString& text);
  Q_INVOKABLE void OnCloseSearch();
  void OnSearchMany(const QStringList& searches);

  /// The history's id and the search, or the user's id and handle.
  Event<QString, QString> onSelectResult;
  /// User ids by mention word.
  Event<QMap<QString, QString>> onSelectManyResult;

 private:
  AutoSearchPicker* Picker();

  AutoSearchPicker* searchPicker = nullptr;
  Routine pendingHide;
};
