/*
 * Recolours items through their Qt property `color`, so the same functions serve different kinds
 * of graphics. On top of this, one class repaints a button's content whenever its press state
 * changes, and another returns a group to its recorded colours.
 */
#include "ui/widgets/colorizers.h"

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

QColor Tint::Of(const QQuickItem* graphic) { return graphic->property("color").value<QColor>(); }

void Tint::Set(QQuickItem* graphic, const QColor& color) { graphic->setProperty("color", color); }

void Tint::Set(const List<QQuickItem*>& graphics, const QColor& color) {
  for (QQuickItem* graphic : graphics) Set(graphic, color);
}

void UIBtnCaptionColorer::OnStarted() {
  if (!targetBtn) {
    const auto buttons = Objects::GetComponentsInChildren<Button>(Item());
    if (buttons.empty()) return;
    targetBtn = buttons.front();
  }
  targetBtn->onPressChanged.Subscribe(this, &UIBtnCaptionColorer::Paint);
  // Gives the content its resting colour before any press.
  Paint(false);
}

void UIBtnCaptionColorer::Paint(bool isPressed) {
  const QColor color = isPressed ? pressed : notPressed;
  for (Picture* picture : Objects::GetComponentsInChildren<Picture>(targetBtn)) {
    // Inactive pictures keep their colour, while labels are painted regardless.
    if (picture->IsActive()) picture->SetColor(color);
  }
  for (Label* label : Objects::GetComponentsInChildren<Label>(targetBtn)) label->SetColor(color);
}

void ColorizeGraphicElements::Revert() {
  // Records only while the list is empty, so a Revert must come before the first Colorize, or the
  // tint itself would be recorded.
  if (defaultColors.empty()) std::ranges::transform(elements, std::back_inserter(defaultColors), Tint::Of);
  for (int i = 0; i < elements.Count(); ++i) Tint::Set(elements[i], defaultColors[i]);
}

QML_TYPE(UIBtnCaptionColorer)
QML_TYPE(ColorizeGraphicElements)

#include "moc_colorizers.cpp"
