#pragma once

#include "engine/scene/component.h"

/// The size that its item asks of a layout, kept within a maximum.
class LayoutElementExtended : public Component {
  Q_OBJECT
  /// Negative until set, which leaves the item's implicit size alone.
  OPTIONAL_FIELD(double, preferredWidth, -1)
  OPTIONAL_FIELD(double, preferredHeight, -1)
  /// A maximum counts only above 0.
  OPTIONAL_FIELD(double, maxWidth, -1)
  OPTIONAL_FIELD(double, maxHeight, -1)

 public:
  double PreferredWidth() const { return preferredWidth < 0 ? Item()->implicitWidth() : preferredWidth; }
  double PreferredHeight() const { return preferredHeight < 0 ? Item()->implicitHeight() : preferredHeight; }
  void SetPreferredWidth(double width);
  void SetPreferredHeight(double height);
  void SetMinWidth(double width) { Tell("Layout.minimumWidth", width); }
  void SetMinHeight(double height) { Tell("Layout.minimumHeight", height); }

 protected:
  void OnCreated() override;
  void OnEnabled() override { SetDirty(); }
  void OnDisabled() override { SetDirty(); }

 private:
  void SetDirty();
  void Tell(const char* layoutProperty, double value);
};

/// Keeps its item as large as the item's own layout needs, up to a maximum.
class ContentSizeFitterExtended : public Component {
  Q_OBJECT

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  Q_ENUM(FitMode)

  OPTIONAL_FIELD(FitMode, horizontalFit, FitMode::Unconstrained)
  OPTIONAL_FIELD(FitMode, verticalFit, FitMode::Unconstrained)
  /// A maximum counts only above 0, and only for the preferred size.
  OPTIONAL_FIELD(double, maxWidth, -1)
  OPTIONAL_FIELD(double, maxHeight, -1)

 protected:
  void OnCreated() override;
  void OnEnabled() override { Fit(); }

 private:
  void Fit();
  double FittedSize(FitMode mode, const char* minimum, double preferred, double maximum) const;
};
