/*
 * Watches the caret and the text to find the "@" word being typed, and announces it so that users
 * can be suggested. A picked user replaces the remembered range with a token in the next frame.
 * The composer's variant appends hashtags in the same deferred way, and finds them again among the
 * input's tokens by their leading "#".
 */
#include "walls/composer/mentions_filter.h"

#include <QRegularExpression>

#include "core/helpers/text_helper.h"

namespace {
bool IsHashtag(const TokenInput::Token& token) { return token.text.startsWith('#'); }
}  // namespace

void MentionsFilter::OnUserSelected(const QString& id, const QString& username) {
  Run(ApplyTag(username, id));
  // Clears only the flag. The word's range stays stored, since ApplyTag reads it a frame later.
  EndMention();
}

void MentionsFilter::OnCreated() {
  inputField->onValueChanged.Subscribe(this, &MentionsFilter::DetectUserTagStart);
  inputField->onSelectionChanged.Subscribe(this, &MentionsFilter::DetectUserTagStart);
  inputField->onEndEdit.Subscribe(this, &MentionsFilter::EndMention);
  // Without an assist the events are still raised, and the owner can call OnUserSelected itself.
  if (!assist) return;
  OnChangeMentionText.Subscribe(assist, &AutoSearchAssist::OnChangeSearch);
  OnNoMentionText.Subscribe(assist, &AutoSearchAssist::OnCloseSearch);
  assist->onSelectResult.Subscribe(this, &MentionsFilter::OnUserSelected);
}

void MentionsFilter::DetectUserTagStart() {
  // The "@" must not follow a letter, digit or underscore, so "me@home" starts no mention.
  static const QRegularExpression MENTION(R"(\B@[a-zA-Z0-9.]*)");
  const int caret = inputField->SelectionStart();
  QString word = TextHelper::GetWordAtIndex(inputField->Text(), caret);
  // Takes the word to end at the caret: with "hi @an" and the caret at 6, "@an" gives the range 3
  // to 6.
  const int start = caret - word.size();
  const bool inToken =
      inputField->Tokens().Any([&](const auto& token) { return token.start < caret && start < token.End(); });
  // A finished token, a selected range or a word without "@" ends the mention.
  if (inToken || caret != inputField->SelectionEnd() || !word.contains(MENTION)) return EndMention();

  wordStartIndex = start;
  wordEndIndex = caret;
  isMentioning = true;
  OnChangeMentionText.Raise(word.remove('@'));
}

void MentionsFilter::EndMention() {
  // Raises the event once per mention, however often this is called.
  if (std::exchange(isMentioning, false)) OnNoMentionText.Raise();
}

// Takes its strings by value because they are used after the wait, when the caller's may be gone.
Task MentionsFilter::ApplyTag(QString username, QString id) {
  co_await NextFrame();
  inputField->Replace(wordStartIndex, wordEndIndex, {}, {id, '@' + username, TextHelper::LINK_COLOR, true}, " ");
}

int CreatePostTextFilters::GetBindedHashtagCount() const {
  return std::count_if(inputField->Tokens().begin(), inputField->Tokens().end(), IsHashtag);
}

void CreatePostTextFilters::ChangeBindedHashtagColors(const QString& from, const QString& to) {
  const auto& tokens = inputField->Tokens();
  for (int i = 0; i < tokens.Count(); ++i) {
    // Recolouring changes neither the order nor the number of tokens, so the index stays valid.
    if (IsHashtag(tokens[i]) && tokens[i].color == from) inputField->Recolor(i, to);
  }
}

Task CreatePostTextFilters::ApplyHashtag(QString hashtag, QString colorHtml) {
  co_await NextFrame();
  const int end = inputField->Text().size();
  // Appends at the end, whatever the caret's position, with a separating space unless the text is
  // empty.
  inputField->Replace(end, end, end > 0 ? " " : "", {hashtag, hashtag, colorHtml}, {});
}

QML_TYPE(MentionsFilter)
QML_TYPE(CreatePostTextFilters)
#include "moc_mentions_filter.cpp"
