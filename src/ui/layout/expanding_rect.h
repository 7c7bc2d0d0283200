#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Something that opens and closes with an animation.
class IExpandingRect {
 public:
  virtual ~IExpandingRect() = default;

  virtual void Expand(std::function<void()> onFinish, bool instant = false) = 0;
  virtual void Shrink(std::function<void()> onFinish, bool instant = false) = 0;
};

/// Animates a size between two states. A negative width or height leaves that dimension to the template.
class ExpandingRect : public Component, public IExpandingRect {
  Q_OBJECT
  FIELD(QSizeF, expandedSize)
  FIELD(QSizeF, shrinkedSize)
  FIELD(double, duration)
  /// One of QML's `Easing` types.
  OPTIONAL_FIELD(int, easeType, Ease::InOutExpo)
  /// An item whose width is added to the expanded width.
  OPTIONAL_FIELD(QQuickItem*, expandOffsetTarget, nullptr)

 public:
  /// These do nothing at all while the component's hooks are switched off.
  void Expand(std::function<void()> onFinish, bool instant = false) final;
  void Shrink(std::function<void()> onFinish, bool instant = false) final;
  Q_INVOKABLE void Expand() { Expand(nullptr); }
  Q_INVOKABLE void Shrink() { Shrink(nullptr); }

  /// With `setAsCurrent` the target's present size is taken instead.
  void SetExpandSize(QSizeF size, bool setAsCurrent = false) { expandedSize = setAsCurrent ? CurrentSize() : size; }
  void SetShrinkSize(QSizeF size) { shrinkedSize = size; }
  QSizeF ExpandedSize() const { return expandedSize; }
  QSizeF ShrinkedSize() const { return shrinkedSize; }
  double Duration() const { return duration; }
  Ease EaseType() const { return static_cast<Ease>(easeType); }
  /// Whether the last animation that started was an expansion.
  bool IsExpanded() const { return isExpanded; }
  bool IsAnimating() const { return isAnimating; }

  Event<> OnBeginExpand;
  Event<> OnBeginShrink;
  Event<> OnEndExpand;
  Event<> OnEndShrink;

 protected:
  void OnStarted() override { Run(ExpandAfterLayout()); }

  virtual QSizeF CurrentSize() const = 0;
  virtual void ApplySize(Qt::Orientation axis, double size) = 0;
  /// Gives the size to animate to, and starts whatever moves along with it.
  virtual QSizeF BeginAnimation(bool isExpand);

 private:
  Task ExpandAfterLayout();
  void Animate(bool isExpand, std::function<void()> onFinish, bool instant);

  bool isExpanded = false;
  bool isAnimating = false;
  int lastAnimation = 0;
};

/// Expands and shrinks an item's own size.
class ExpandingRectTransform : public ExpandingRect {
  Q_OBJECT
  FIELD(QQuickItem*, target)

 protected:
  QSizeF CurrentSize() const override { return RectTransform(target).Size(); }
  void ApplySize(Qt::Orientation axis, double size) override;
};
