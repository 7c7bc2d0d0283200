/*
 * Keeps a list of tokens beside the plain text and holds their positions in step with it. User
 * edits are found by comparing the text with the last known one, while changes from code update
 * the tokens first and then show the text. A syntax highlighter paints the tokens, and markup is
 * produced or parsed only at the borders. The tokens stay sorted and do not overlap, which
 * RichText() relies on.
 */
#include "walls/composer/token_input.h"

#include <QKeyEvent>
#include <QSyntaxHighlighter>
#include <QTextDocument>

#include "core/helpers/text_helper.h"
#include "engine/text/markup.h"

namespace {

/// Paints the tokens of an input.
class TokenHighlighter : public QSyntaxHighlighter {
 public:
  TokenHighlighter(QTextDocument* document, TokenInput* input) : QSyntaxHighlighter(document), input(input) {}

 private:
  void highlightBlock(const QString&) override {
    if (!input) return;
    for (const auto& token : input->Tokens()) {
      QTextCharFormat format;
      format.setForeground(ParseMarkupColor(token.color));
      if (token.bold) format.setFontWeight(QFont::Bold);
      // Formats count from the start of the block: a token at 25 in a block that begins at 20
      // starts at 5. Qt ignores starts outside the block, so tokens of other lines do no harm
      // here.
      setFormat(token.start - currentBlock().position(), token.text.size(), format);
    }
  }

  // The document owns the highlighter, so it can outlive the input.
  Weak<TokenInput> input;
};

/// The markup is stored and read by others too, so a harmless "<" stays as it is.
QString EscapeTags(const QString& text) { return StripMarkup(text) == text ? text : EscapeMarkup(text); }

}  // namespace

// Walks the text once, alternating plain stretches and links. "hi @an ok" with a token from 3 to 6
// gives "hi ", the link and " ok".
QString TokenInput::RichText() const {
  QString markup;
  int position = 0;
  for (const Token& token : tokens) {
    markup += EscapeTags(Text().mid(position, token.start - position));
    markup += TextHelper::TextToHyperlinkFormat(token.target, EscapeTags(token.text), token.color, token.bold);
    position = token.End();
  }
  return markup + EscapeTags(Text().mid(position));
}

void TokenInput::SetRichText(const QString& markup) {
  const ::RichText parsed(markup);
  QString plain;
  tokens.clear();
  for (const auto& span : parsed.spans) {
    if (span.link >= 0) {
      const QString color = span.color.isValid() ? span.color.name().toUpper() : TextHelper::LINK_COLOR;
      // The length of the plain text so far is the token's start, which also leaves the list
      // sorted.
      tokens.push_back({parsed.links[span.link].id, span.text, color, span.bold, static_cast<int>(plain.size())});
    }
    plain += span.text;
  }
  Show(plain, plain.size());
}

void TokenInput::Replace(int start, int end, const QString& before, Token token, const QString& after) {
  const QString inserted = before + token.text + after;
  // Older tokens are moved before the new one joins the list, or it would be shifted as well.
  // Replacing 3 to 6 of "hi @an" by "@anna" and a space removes 3 and adds 6 characters; the token
  // starts at 3 and the caret lands at 9.
  Shift(start, end - start, inserted.size());
  token.start = start + before.size();
  tokens.push_back(std::move(token));
  std::sort(tokens.begin(), tokens.end(), [](const Token& a, const Token& b) { return a.start < b.start; });
  Show(Text().left(start) + inserted + Text().mid(end), start + inserted.size());
}

void TokenInput::Recolor(int tokenIndex, const QString& color) {
  tokens[tokenIndex].color = color;
  // The text does not change, so nothing else would trigger a repaint.
  highlighter->rehighlight();
}

void TokenInput::OnCreated() {
  if (!Document()) Fail("A token input must be multi-line");
  highlighter = new TokenHighlighter(Document(), this);
  knownText = Text();
  connect(this, &InputField::textChanged, this, &TokenInput::FollowEdit);
}

bool TokenInput::OnKey(const QKeyEvent& key) {
  const bool backwards = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Left;
  const bool forwards = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Right;
  if (!(backwards || forwards) || key.modifiers() || SelectionStart() != SelectionEnd()) return InputField::OnKey(key);

  // With the token selected, the editor's own handling of the key deletes or passes all of it.
  const int touched = CaretPosition() - backwards;
  // Backspace and Left touch the character before the caret, Delete and Right the one after it.
  // For a token from 3 to 8 and the caret at 8, Backspace touches 7 and selects the token, while
  // Delete touches 8 and does not.
  for (const Token& token : tokens) {
    if (token.start <= touched && touched < token.End()) Select(token.start, token.End());
  }
  return false;
}

void TokenInput::FollowEdit() {
  // The signal also comes when only formats change, and after Show(), which has already set the
  // known text.
  if (Text() == knownText) return;
  const QString before = std::exchange(knownText, Text());
  const int shorter = std::min(before.size(), knownText.size());
  // An edit ends at the caret, which settles where it was when letters repeat.
  const int longestTail = std::min<int>(shorter, knownText.size() - CaretPosition());
  int tail = 0;
  while (tail < longestTail && before[before.size() - 1 - tail] == knownText[knownText.size() - 1 - tail]) ++tail;
  int head = 0;
  while (head < shorter - tail && before[head] == knownText[head]) ++head;
  // Only the middle that differs counts as edited. Typing "a" after "aa" puts the caret at 3, so
  // no tail is matched, the head is 2 and the call is Shift(2, 0, 1). Matching the tail freely
  // would place the insertion at 0 and move tokens wrongly.
  Shift(head, before.size() - head - tail, knownText.size() - head - tail);
  highlighter->rehighlight();
}

// For a token from 3 to 8, an insertion at 5 drops it, one at 3 moves it, and one at 8 leaves it
// alone.
void TokenInput::Shift(int start, int removed, int added) {
  // What is left of a token that was cut into is plain text.
  tokens.RemoveIf([&](const Token& token) { return token.start < start + removed && start < token.End(); });
  for (Token& token : tokens) {
    if (token.start >= start) token.start += added - removed;
  }
}

void TokenInput::Show(const QString& newText, int caret) {
  const bool changed = newText != Text();
  // Set before the text, so that FollowEdit does not take this change for the user's and shift the
  // tokens again.
  knownText = newText;
  SetTextWithoutNotify(newText);
  SetCaretPosition(caret);
  highlighter->rehighlight();
  // Comes last, because listeners read the caret and the tokens.
  if (changed) onValueChanged.Raise(newText);
}

QML_TYPE(TokenInput)
#include "moc_token_input.cpp"
