#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/text_control.h"

class QKeyEvent;
class QTextDocument;

/// A text input of one line or several. Its `action` runs on submit; it and the other two actions may take the text.
class InputField : public TextControl, public IPointerTarget {
  Q_OBJECT

 public:
  enum ContentType { Standard, Integer, Decimal, Alphanumeric, Name, Email, Phone, Password, Pin };
  Q_ENUM(ContentType)

 private:
  Q_PROPERTY(QString text READ Text WRITE SetTextWithoutNotify NOTIFY textChanged)
  /// The height that shows all of the text, without the padding.
  Q_PROPERTY(double contentHeight READ ContentHeight NOTIFY contentHeightChanged)
  LOOK(QString, placeholder, {})
  LOOK(QString, error, {})
  LOOK(ContentType, contentType, Standard)
  /// 0 for no limit. Like the content type it holds for what the user enters, not for what code sets.
  LOOK(int, characterLimit, 0)
  LOOK(bool, readOnly, false)
  LOOK(bool, focused, false)
  LOOK(QColor, placeholderColor, Qt::gray)
  LOOK(QColor, selectionColor, Qt::lightGray)
  OPTIONAL_FIELD(bool, multiline, false)
  /// In a multi-line input: Enter submits and keeps the focus, and Shift+Enter breaks the line.
  OPTIONAL_FIELD(bool, submitOnEnter, false)
  OPTIONAL_FIELD(QString, changeAction, {})
  OPTIONAL_FIELD(QString, endEditAction, {})

 public:
  InputField();
  ~InputField() override;

  const QString& Text() const { return text; }
  /// Puts the caret at the end and raises `onValueChanged`, if the text changes.
  void SetText(const QString& value);
  void SetTextWithoutNotify(const QString& value);
  Q_INVOKABLE void Clear() { SetText({}); }

  void SetPlaceholder(const QString& value) { placeholderWrite(value); }
  /// What a form field shows under its box; empty for none.
  void SetError(const QString& message) { errorWrite(message); }
  ContentType GetContentType() const { return contentType; }
  void SetContentType(ContentType type) { contentTypeWrite(type); }
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit) { characterLimitWrite(limit); }
  void SetReadOnly(bool value) { readOnlyWrite(value); }
  double ContentHeight() const;

  Q_INVOKABLE void Focus();
  void Blur();
  bool IsFocused() const { return focused; }
  void Submit();

  int CaretPosition() const;
  void SetCaretPosition(int position) { Select(position, position); }
  void MoveCaretToEnd() { SetCaretPosition(text.size()); }
  int SelectionStart() const;
  int SelectionEnd() const;
  /// Moves the caret to `end`, without raising `onSelectionChanged`.
  void Select(int start, int end);
  /// Leaves the caret after the new text and raises `onValueChanged`.
  void ReplaceSelection(const QString& replacement);

  Event<QString> onValueChanged;
  /// The input has lost the keyboard.
  Event<QString> onEndEdit;
  Event<QString> onSubmit;
  Event<> onFocus;
  /// The user has moved the caret or changed the selection, also by typing: its start and its end.
  Event<int, int> onSelectionChanged;

 Q_SIGNALS:
  void textChanged();
  void contentHeightChanged();

 protected:
  /// A key press, before the editor sees it. True keeps it from the editor.
  virtual bool OnKey(const QKeyEvent& key);
  /// The text of a multi-line input, for a subclass that highlights parts of it; null for a single line.
  QTextDocument* Document() const;

  void componentComplete() override;
  void Restyle() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void mousePressEvent(QMouseEvent*) override { Focus(); }
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool TakesNativeInput() const override { return true; }
  void OnDisabled() override { Blur(); }

 private Q_SLOTS:
  void OnEdited();
  void OnCaretMoved();

 private:
  void Store(const QString& value, int caret);
  void RaiseValueChanged();
  void OnFocusChanged(bool hasFocus);
  void FocusNeighbour(int step);

  QString text;
  QQuickItem* view = nullptr;
  QQuickItem* editor = nullptr;
  std::pair<int, int> selection;
  /// Set while code changes the editor, whose signals then do not stand for the user.
  bool writing = false;
};
