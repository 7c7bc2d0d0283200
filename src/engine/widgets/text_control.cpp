/*
 * Keeps the designed font and derives the shown one from it. The setters change a copy and write
 * it back whole through the look field, while an observer attached on completion supplies the font
 * scale.
 */
#include "engine/widgets/text_control.h"

#include "engine/text/marks.h"
#include "engine/widgets/dynamic_text_size.h"

namespace {
constexpr int DEFAULT_SIZE = 42;
}  // namespace

void TextControl::SetFontSize(int size) {
  QFont changed = font;
  changed.setPixelSize(std::max(size, 1));
  fontWrite(changed);
}

void TextControl::SetBold(bool bold) {
  QFont changed = font;
  changed.setBold(bold);
  fontWrite(changed);
}

void TextControl::componentComplete() {
  DynamicTextSizeObserver::Follow(this, [this](double scale) { fontScaleWrite(scale); });
  Control::componentComplete();
  Restyle();
}

QFont TextControl::ShownFont() const {
  QFont shown = font;
  // Size 42 at a scale of 1.5 is shown at 63. The lower limit matters because Qt accepts no pixel
  // size of 0.
  shown.setPixelSize(std::max(qRound(font.pixelSize() * fontScale), 1));
  // The canvas is scaled, so hinting would aim at pixels that do not exist.
  shown.setHintingPreference(QFont::PreferNoHinting);
  return shown;
}

int TextControl::AlignmentFor(bool rightToLeft) const {
  if (horizontalAlignment != 0) return horizontalAlignment;
  return rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

void TextControl::NotePiledUpMarks(QStringView text) {
  const bool piledUp = HasPiledUpMarks(text);
  // The new state is stored before the signal, so a handler reads the current one.
  if (piledUp != std::exchange(clipsMarks, piledUp)) Q_EMIT clipsMarksChanged();
}

QFont TextControl::DefaultFont() {
  QFont font;
  font.setPixelSize(DEFAULT_SIZE);
  return font;
}

#include "moc_text_control.cpp"
