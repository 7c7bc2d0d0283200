/*
 * Offers two ways to size an item. The element passes its wishes to the surrounding Qt Quick
 * layout through the attached `Layout` properties, while the fitter sets the item's own width and
 * height. The element's setters store a limited value and tell the layout at once, and `SetDirty`
 * repeats what is set when the component is switched or the item moves to another parent.
 */
#include "ui/layout/layout_element_extended.h"

#include <QQmlProperty>

namespace {
// With a maximum of 100, 120 becomes 100; with -1 there is no maximum, but a size of -5 still
// becomes 0.
double Limited(double size, double maximum) { return std::max(maximum > 0 ? std::min(size, maximum) : size, 0.0); }

/// Invalid, and harmless, for an item whose template does not import the layouts.
QQmlProperty LayoutProperty(QQuickItem* item, const char* name) { return {item, name, qmlContext(item)}; }
}  // namespace

void LayoutElementExtended::SetPreferredWidth(double width) {
  // A negative width is stored as 0, so this cannot bring back the unset state.
  preferredWidth = Limited(width, maxWidth);
  Tell("Layout.preferredWidth", preferredWidth);
}

void LayoutElementExtended::SetPreferredHeight(double height) {
  preferredHeight = Limited(height, maxHeight);
  Tell("Layout.preferredHeight", preferredHeight);
}

void LayoutElementExtended::OnCreated() {
  connect(Item(), &QQuickItem::parentChanged, this, [this](QQuickItem* parent) {
    if (parent) SetDirty();
  });
}

void LayoutElementExtended::SetDirty() {
  if (maxWidth > 0) Tell("Layout.maximumWidth", maxWidth);
  if (maxHeight > 0) Tell("Layout.maximumHeight", maxHeight);
  // An unset -1 has to be skipped, as the setter would turn it into 0 and ask the layout for no
  // room at all.
  if (preferredWidth >= 0) SetPreferredWidth(preferredWidth);
  if (preferredHeight >= 0) SetPreferredHeight(preferredHeight);
}

void LayoutElementExtended::Tell(const char* layoutProperty, double value) {
  LayoutProperty(Item(), layoutProperty).write(value);
}

void ContentSizeFitterExtended::OnCreated() {
  connect(Item(), &QQuickItem::implicitWidthChanged, this, &ContentSizeFitterExtended::Fit);
  connect(Item(), &QQuickItem::implicitHeightChanged, this, &ContentSizeFitterExtended::Fit);
}

// Runs when the component is enabled or the implicit size changes; a new minimum size alone is
// picked up only at the next such run.
void ContentSizeFitterExtended::Fit() {
  if (!AreHooksEnabled()) return;
  if (horizontalFit != FitMode::Unconstrained) {
    Item()->setWidth(FittedSize(horizontalFit, "Layout.minimumWidth", Item()->implicitWidth(), maxWidth));
  }
  if (verticalFit != FitMode::Unconstrained) {
    Item()->setHeight(FittedSize(verticalFit, "Layout.minimumHeight", Item()->implicitHeight(), maxHeight));
  }
}

double ContentSizeFitterExtended::FittedSize(FitMode mode, const char* minimum, double preferred,
                                             double maximum) const {
  return mode == FitMode::MinSize ? LayoutProperty(Item(), minimum).read().toDouble() : Limited(preferred, maximum);
}

QML_TYPE(LayoutElementExtended)
QML_TYPE(ContentSizeFitterExtended)

#include "moc_layout_element_extended.cpp"
