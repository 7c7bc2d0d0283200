#pragma once

#include <QColor>
#include <QFont>

#include "engine/widgets/control.h"

/// What labels and inputs share: a font that follows the app's font scale, a colour, alignment and padding.
class TextControl : public Control {
  Q_OBJECT
  /// Whether a letter of the shown text carries more marks than any script stacks on one, which Qt draws however far
  /// they reach: the text is then clipped.
  Q_PROPERTY(bool clipsMarks READ ClipsMarks NOTIFY clipsMarksChanged)
  LOOK(QFont, font, DefaultFont())
  LOOK(QColor, color, Qt::black)
  /// One of `Text.AlignLeft`, `AlignHCenter` and `AlignRight`; by default the side on which the text starts.
  LOOK(int, horizontalAlignment, 0)
  LOOK(double, leftPadding, 0)
  LOOK(double, rightPadding, 0)
  LOOK(double, topPadding, 0)
  LOOK(double, bottomPadding, 0)
  LOOK(double, fontScale, 1)

 public:
  QColor Color() const { return color; }
  void SetColor(const QColor& value) { colorWrite(value); }
  /// The designed size, before the font scale.
  int FontSize() const { return font.pixelSize(); }
  void SetFontSize(int size);
  void SetBold(bool bold);
  void SetAlignment(Qt::Alignment alignment) { horizontalAlignmentWrite(alignment & Qt::AlignHorizontal_Mask); }
  bool ClipsMarks() const { return clipsMarks; }
  /// The font as it is shown: at the font scale, and without hinting.
  QFont ShownFont() const;

 Q_SIGNALS:
  void clipsMarksChanged();

 protected:
  void componentComplete() override;

  QMarginsF Padding() const { return {leftPadding, topPadding, rightPadding, bottomPadding}; }
  int AlignmentFor(bool rightToLeft) const;
  /// Looks for marks piled up on a letter of the shown text, which would otherwise cover what lies around it.
  void NotePiledUpMarks(QStringView text);

 private:
  static QFont DefaultFont();

  bool clipsMarks = false;
};
