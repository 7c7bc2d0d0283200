#pragma once

#include "core/data/user_data.h"
#include "engine/widgets/label.h"
#include "ui/list/cell.h"

/// What all cells of a chat have: a time, and a wash of colour that draws the eye to them.
class V2BaseChatItem : public BaseCell {
  Q_OBJECT
  FIELD(QQuickItem*, pulsar)
  FIELD(Label*, timestampText)

 public:
  void Pulse();

 protected:
  void ShowTime(const QString& time);
  /// Does nothing for an absent user.
  static void OpenProfile(const Ref<UserProfileData>& user);
  /// Markup with the name, made safe, in place of "{0}".
  static QString Naming(const QString& format, const QString& name);
  static QString NameOf(const Ref<UserProfileData>& user) { return user ? user->name : QString(); }
};
