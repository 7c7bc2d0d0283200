#pragma once

#include "engine/scene/component.h"
#include "ui/autocomplete/auto_search_assist.h"
#include "walls/composer/token_input.h"

/// Reports the "@" word that is being typed, and turns it into a mention when a user is picked.
class MentionsFilter : public Component {
  Q_OBJECT
  FIELD(TokenInput*, inputField)
  /// Offers the users, and tells which one was picked.
  OPTIONAL_FIELD(AutoSearchAssist*, assist, nullptr)

 public:
  void OnUserSelected(const QString& id, const QString& username);

  /// The word without its "@".
  Event<QString> OnChangeMentionText;
  Event<> OnNoMentionText;

 protected:
  void OnCreated() override;

 private:
  void DetectUserTagStart();
  void EndMention();
  Task ApplyTag(QString username, QString id);

  int wordStartIndex = 0;
  int wordEndIndex = 0;
  bool isMentioning = false;
};

/// The composer's filter, which also appends and counts hashtags.
class CreatePostTextFilters : public MentionsFilter {
  Q_OBJECT

 public:
  void AddHashtagOnEnd(const QString& hashtag, const QString& colorHtml) { Run(ApplyHashtag(hashtag, colorHtml)); }
  int GetBindedHashtagCount() const;
  void ChangeBindedHashtagColors(const QString& from, const QString& to);

 private:
  Task ApplyHashtag(QString hashtag, QString colorHtml);
};
