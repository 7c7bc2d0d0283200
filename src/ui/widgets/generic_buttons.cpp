/*
 * Fills buttons and toggles from lists of sprites and texts and passes their presses to a stored
 * handler. Set stores the handler first and then fills the face, which also activates the object.
 * A press without a handler does nothing.
 */
#include "ui/widgets/generic_buttons.h"

void GenericButtonFace::Fill(const List<Sprite>& sprites, const QStringList& texts) {
  // Both picture lists start at the first sprite: with two images, one SVG image and three
  // sprites, the first sprite appears in both lists, the second in `images` alone and the third
  // nowhere.
  for (const auto* pictures : {&images, &svgImages}) {
    for (int i = 0; i < std::min(pictures->Count(), sprites.Count()); ++i) (*pictures)[i]->SetSprite(sprites[i]);
  }
  for (int i = 0; i < std::min<int>(textLabels.Count(), texts.size()); ++i) textLabels[i]->SetText(texts[i]);
  SetActive(true);
}

void GenericButtonWithImageTexts::Set(Handler handler, const List<Sprite>& sprites, const QStringList& texts) {
  onPress = std::move(handler);
  Fill(sprites, texts);
}

void GenericButtonWithImageTexts::OnCreated() {
  if (auto* button = qobject_cast<Button*>(Item())) button->onClick.Subscribe(this, [this] { OnPressButton(); });
}

// Each handler is called through a copy, since it may set its button up again.
void GenericButtonWithImageTexts::OnPressButton() {
  if (const auto handler = onPress) handler(buttonId);
}

void GenericButtonWithSVGTexts::OnPressButton() {
  if (const auto handler = onPress) handler();
}

void GenericToggleWithImageTexts::OnPressToggle(bool on) {
  if (const auto handler = onPress) handler(on);
}

void GenericToggleWithImageTexts::OnToggled(bool on) {
  Objects::SetActive(toggledObj, on);
  Objects::SetActive(untoggledObj, !on);
}

void GenericToggleWithImageTexts::ListenToToggle() {
  if (!toggle) return;
  // Without this, a toggle that is set up twice would report each change twice.
  toggle->onValueChanged.Clear();
  toggle->onValueChanged.Subscribe(this, &GenericToggleWithImageTexts::OnPressToggle);
  toggle->onValueChanged.Subscribe(this, &GenericToggleWithImageTexts::OnToggled);
}

QML_TYPE(GenericButtonWithImageTexts)
QML_TYPE(GenericButtonWithSVGTexts)
QML_TYPE(GenericToggleWithImageTexts)

#include "moc_generic_buttons.cpp"
