#pragma once

#include "engine/widgets/input_field.h"

class QSyntaxHighlighter;

/// A multi-line input in which mentions and hashtags are tokens: coloured, passed and deleted whole, and sent as links.
class TokenInput : public InputField {
  Q_OBJECT

 public:
  struct Token {
    int End() const { return start + static_cast<int>(text.size()); }

    QString target;
    QString text;
    /// An HTML colour.
    QString color;
    bool bold = false;
    int start = 0;
  };

  /// The text as markup, with a link for each token.
  QString RichText() const;
  /// Every link becomes a token. Raises `onValueChanged`, if the text changes.
  void SetRichText(const QString& markup);

  /// Puts `before`, the token and `after` in the place of a range, and leaves the caret behind them.
  void Replace(int start, int end, const QString& before, Token token, const QString& after);
  void Recolor(int tokenIndex, const QString& color);
  /// In the order of the text.
  const List<Token>& Tokens() const { return tokens; }

 protected:
  void OnCreated() override;
  bool OnKey(const QKeyEvent& key) override;

 private:
  void FollowEdit();
  void Shift(int start, int removed, int added);
  void Show(const QString& newText, int caret);

  List<Token> tokens;
  /// The text that the tokens' positions refer to.
  QString knownText;
  QSyntaxHighlighter* highlighter = nullptr;
};
