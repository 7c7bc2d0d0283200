#pragma once

#include "engine/scene/component.h"

/// Lets a tween move the paddings of the `Column` that it lies in. The column gets whole units, halves going to even.
class TweenableVerticalLayoutGroup : public Component {
  Q_OBJECT

 public:
  double TopPadding() const { return topPadding; }
  double BottomPadding() const { return bottomPadding; }
  void SetTopPadding(double padding) { Apply("topPadding", topPadding = padding); }
  void SetBottomPadding(double padding) { Apply("bottomPadding", bottomPadding = padding); }

 protected:
  void OnCreated() override { OnEnabled(); }
  void OnEnabled() override;

 private:
  void Apply(const char* side, double padding) const;

  double topPadding = 0;
  double bottomPadding = 0;
};

/// Tells how far a header at the top of the screen moves down for a notch: `inset` is `topOffset` on a screen with
/// one, else 0.
class IPhoneXHeaderController : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(double, topOffset, 75)
  Q_PROPERTY(double inset READ Inset CONSTANT)

 public:
  double Inset() const;
};
