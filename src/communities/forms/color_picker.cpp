/*
 * Builds one toggle per preset colour, and keeps the chosen one as hex digits.
 */
#include "communities/forms/color_picker.h"

#include "communities/common/presets.h"
#include "core/helpers/graphics_helper.h"
#include "engine/widgets/toggle.h"

void CommunityColorPicker::Show(const QString& current) {
  for (const QString& preset : Presets::All().communityColors) {
    const QColor tint = GraphicsHelper::ColorFromHTML(preset);
    // Turns "#ff8800" into "FF8800", so `current` must be upper case without "#" to match.
    const QString digits = tint.name().mid(1).toUpper();
    // The first preset is the default until a swatch is switched on.
    if (color.isEmpty()) color = digits;

    auto* swatch = Objects::Instantiate<Toggle>(colorToggleTemplate, content);
    swatch->SetColor(tint);
    swatch->SetLabel("Colour " + digits);
    swatch->onValueChanged.Subscribe(this, [this, digits, tint](bool on) {
      if (!on) return;
      color = digits;
      onChosen.Raise(tint);
    });
    swatch->SetIsOn(digits == current);
  }
}

QML_TYPE(CommunityColorPicker)

#include "moc_color_picker.cpp"
