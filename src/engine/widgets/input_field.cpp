/*
 * Keeps a text input's own copy of its text in step with a QML editor item. What code sets goes
 * straight to `Store`; what the user types arrives through the editor's signals, passes
 * `Constrain`, and is written back only where that refused part of it. The editor exists from
 * `componentComplete` on, and the caret and selection methods need it. Actions and events get a
 * copy of the text, since a handler may change the field.
 */
#include "engine/widgets/input_field.h"

#include <QQuickTextDocument>
#include <QScopedValueRollback>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/text/direction.h"
#include "engine/widgets/input_rules.h"

namespace {
/// Whether a tap could reach the item, which it cannot on a screen that lies under another.
bool IsWithinReach(QQuickItem* item) {
  // Only the centre counts: a field whose middle is covered is out of reach even if its edges
  // show. A hit on a descendant, such as the editor, counts as a hit on the field.
  const QPointF centre = RectTransform(item).ScreenRect().center();
  const auto hits = Input::Raycast(centre);
  return Screen::Bounds().contains(centre) && !hits.empty() && (hits[0] == item || item->isAncestorOf(hits[0]));
}
}  // namespace

InputField::InputField() { setAcceptedMouseButtons(Qt::LeftButton); }

// Cuts the editor off first, so that no late signal or key press reaches a half-destroyed field.
InputField::~InputField() {
  if (!editor) return;
  editor->removeEventFilter(this);
  editor->disconnect(this);
}

void InputField::SetText(const QString& value) {
  // The comparison is with what was stored, not with `value`, because the editor may alter what it
  // is given.
  const QString before = text;
  SetTextWithoutNotify(value);
  if (text != before) RaiseValueChanged();
}

void InputField::SetTextWithoutNotify(const QString& value) {
  if (value != text) Store(value, value.size());
}

double InputField::ContentHeight() const { return editor ? editor->implicitHeight() : 0; }

void InputField::Focus() {
  if (editor && isVisible() && isEnabled()) editor->forceActiveFocus();
}

void InputField::Blur() {
  if (editor) editor->setFocus(false);
}

void InputField::Submit() {
  // Taken before `Blur`, which runs the end-edit action and event; those may already change the
  // text. A single-line input thus ends its edit before it submits.
  const QString submitted = text;
  if (!multiline) Blur();
  RunAction(action, submitted);
  onSubmit.Raise(submitted);
}

int InputField::CaretPosition() const { return editor->property("cursorPosition").toInt(); }

int InputField::SelectionStart() const { return editor->property("selectionStart").toInt(); }

int InputField::SelectionEnd() const { return editor->property("selectionEnd").toInt(); }

void InputField::Select(int start, int end) {
  const QScopedValueRollback guard(writing, true);
  const int size = text.size();
  // With the text "abc", `Select(2, 9)` selects from 2 to 3.
  QMetaObject::invokeMethod(editor, "select", Q_ARG(int, std::clamp(start, 0, size)),
                            Q_ARG(int, std::clamp(end, 0, size)));
  // Recorded here because the guard mutes `OnCaretMoved`; the user's next move is compared with
  // this.
  selection = {SelectionStart(), SelectionEnd()};
}

void InputField::ReplaceSelection(const QString& replacement) {
  const QString before = text;
  // With 2 to 4 selected in "abcdef", "X" gives "abXef" and the caret 3. `Constrain` is not asked,
  // so neither the limit nor the content type applies.
  const QString head = text.left(SelectionStart()) + replacement;
  Store(head + text.mid(SelectionEnd()), head.size());
  if (text != before) RaiseValueChanged();
}

bool InputField::OnKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
    FocusNeighbour(key.key() == Qt::Key_Tab ? 1 : -1);
    return true;
  }
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  // Where Enter breaks the line instead, the limit leaves out the selection that the break
  // replaces: at a limit of 10, a full text with 3 characters selected counts as 7 and takes it.
  if (!multiline || (submitOnEnter && !key.modifiers().testFlag(Qt::ShiftModifier))) {
    Submit();
  } else if (!readOnly && (characterLimit == 0 || text.size() - (SelectionEnd() - SelectionStart()) < characterLimit)) {
    // Left to Qt, Shift+Enter would put a Unicode line separator into the text.
    QKeyEvent lineBreak(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Calling `event` directly passes by the event filter, which would hand this Return to `OnKey`
    // again.
    static_cast<QObject*>(editor)->event(&lineBreak);
  }
  // Also when the field is read-only or full, so that the editor does not break the line itself.
  return true;
}

QTextDocument* InputField::Document() const {
  const auto* document = editor->property("textDocument").value<QQuickTextDocument*>();
  return document ? document->textDocument() : nullptr;
}

void InputField::componentComplete() {
  view = MakeView(this, multiline ? "AreaEditor" : "LineEditor", {{"field", QVariant::fromValue(this)}});
  editor = view->property("editor").value<QQuickItem*>();
  editor->installEventFilter(this);
  // Hands over a text set before the editor existed. It comes before the connections, so it is not
  // taken for an edit.
  Store(text, text.size());
  // Connected by name, since `QQuickItem` does not declare these signals of the QML editor.
  connect(editor, SIGNAL(textChanged()), SLOT(OnEdited()));
  connect(editor, SIGNAL(selectionStartChanged()), SLOT(OnCaretMoved()));
  connect(editor, SIGNAL(selectionEndChanged()), SLOT(OnCaretMoved()));
  connect(editor, &QQuickItem::activeFocusChanged, this, &InputField::OnFocusChanged);
  connect(editor, &QQuickItem::implicitHeightChanged, this, &InputField::contentHeightChanged);
  TextControl::componentComplete();
  CheckAction(changeAction);
  CheckAction(endEditAction);
  Q_EMIT contentHeightChanged();
}

void InputField::Restyle() {
  if (!editor) return;
  const QRectF inner = boundingRect() - Padding();
  view->setPosition(inner.topLeft());
  view->setSize(inner.size());
  editor->setProperty("font", ShownFont());
  // Depends on the text, which is why `Store` restyles after each change.
  editor->setProperty("horizontalAlignment", AlignmentFor(HasRightToLeftLetter(text)));
  editor->setProperty("inputMethodHints", KeyboardFor(contentType).toInt());
}

void InputField::geometryChange(const QRectF& now, const QRectF& before) {
  TextControl::geometryChange(now, before);
  if (now.size() != before.size()) Restyle();
}

bool InputField::eventFilter(QObject*, QEvent* event) {
  bool taken = false;
  if (event->type() == QEvent::KeyPress) Guarded([&] { taken = OnKey(*static_cast<QKeyEvent*>(event)); });
  if (taken) event->accept();
  return taken;
}

void InputField::OnEdited() {
  const QString edited = editor->property("text").toString();
  if (writing || edited == text) return;
  const QString before = text;
  // In an Integer field, typing "a" into "12" after the 1 gives "1a2". This returns "12" with the
  // caret at 1, `Store` writes it back, and no change is raised.
  const TextEdit accepted = Constrain(before, {edited, CaretPosition()}, contentType, characterLimit);
  Store(accepted.text, accepted.caret);
  // Caret signals that came before `Store` were dropped, so the move is reported now.
  OnCaretMoved();
  if (text != before) RaiseValueChanged();
}

void InputField::OnCaretMoved() {
  // During an edit the caret may move first; it is reported once the new text is known.
  if (writing || editor->property("text").toString() != text) return;
  const std::pair now(SelectionStart(), SelectionEnd());
  // Start and end each have a signal that leads here; a call that finds the pair already recorded
  // stays silent.
  if (now != std::exchange(selection, now)) onSelectionChanged.Raise(now.first, now.second);
}

void InputField::Store(const QString& value, int caret) {
  text = value;
  // After ordinary typing the editor already holds the value, so it is left alone and `caret` goes
  // unused.
  if (editor && editor->property("text").toString() != value) {
    const QScopedValueRollback guard(writing, true);
    editor->setProperty("text", value);
    text = editor->property("text").toString();
    SetCaretPosition(caret);
  }
  NotePiledUpMarks(text);  // which the editor clips to its lines, leaving out the label over the box
  Restyle();
  Q_EMIT textChanged();
}

void InputField::RaiseValueChanged() {
  const QString changed = text;
  RunAction(changeAction, changed);
  onValueChanged.Raise(changed);
}

void InputField::OnFocusChanged(bool hasFocus) {
  if (hasFocus == focused) return;
  focusedWrite(hasFocus);
  if (hasFocus) return onFocus.Raise();
  const QString entered = text;
  RunAction(endEditAction, entered);
  onEndEdit.Raise(entered);
}

void InputField::FocusNeighbour(int step) {
  auto fields = Objects::GetComponentsInChildren<InputField>(Engine::Current().Canvas());
  // The field itself stays in whatever its state, so the list has a place to step from.
  fields.RemoveIf([this](InputField* field) {
    return field != this && (!field->isEnabled() || field->readOnly || !IsWithinReach(field));
  });
  // Adding the count keeps the index from going negative: of three fields, a step back from the
  // first gives (0 - 1 + 3) % 3 = 2, the last.
  fields[(fields.IndexOf(this) + step + fields.Count()) % fields.Count()]->Focus();
}

QML_TYPE(InputField)
#include "moc_input_field.cpp"
