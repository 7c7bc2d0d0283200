#pragma once

#include "engine/widgets/input_field.h"

/// A text and the caret in it.
struct TextEdit {
  QString text;
  int caret = 0;
};

/// Takes back as much of the user's change to `before` as the content type or the character limit (0: none) refuses.
TextEdit Constrain(const QString& before, TextEdit edit, InputField::ContentType type, int limit);

/// The on-screen keyboard that suits a content type.
Qt::InputMethodHints KeyboardFor(InputField::ContentType type);
