#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scroll/axis.h"

/// A viewport over a content item that follows drags and the wheel, glides on and springs back from beyond its ends.
///
/// Scrolling is the content's anchored position: y grows while the user scrolls down, x falls while scrolling right.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
  Q_OBJECT

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Q_ENUM(MovementType)

  /// A child of the view. Without one the view makes an empty item.
  OPTIONAL_FIELD(QQuickItem*, content, nullptr)
  /// `Qt.Vertical`, `Qt.Horizontal` or both.
  Q_PROPERTY(Qt::Orientations orientation MEMBER orientation NOTIFY orientationChanged)
  OPTIONAL_FIELD(MovementType, movementType, MovementType::Elastic)
  OPTIONAL_FIELD(bool, scrollable, true)
  /// Takes drags even when all content fits, which are otherwise left to the view's ancestors.
  OPTIONAL_FIELD(bool, alwaysBounces, false)
  /// Whether content lies hidden beyond the left or the right edge, for looks that show that a row goes on.
  Q_PROPERTY(bool moreLeft READ MoreLeft NOTIFY edgesChanged)
  Q_PROPERTY(bool moreRight READ MoreRight NOTIFY edgesChanged)

 public:
  ScrollView() { setClip(true); }

  QQuickItem* Content() const { return content; }
  QPointF ContentPosition() const;
  /// A drag in progress continues from the new place.
  void SetContentPosition(QPointF position);
  /// The content positions at which no edge is over-scrolled.
  Span Range(Axis axis) const;

  /// From 0 at the left or bottom to 1 at the right or top, and beyond these while over-scrolled.
  double NormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, double value);
  /// The normalised position, within 0..1, that puts `target` in the middle of the view.
  double CenterPosition(QQuickItem* target, Axis axis) const;
  /// Where a point of an item within the view, and within no other view inside it, is placed in the content; in the
  /// content's coordinates, for what lies elsewhere as well.
  virtual QPointF MapToContent(const QQuickItem* item, QPointF point) const { return item->mapToItem(content, point); }
  /// Maps a point of an item to `target`, one of its ancestors, or to the scene without one, as the views between them
  /// place it: mapping the item itself would not do where a view keeps what lies beyond its viewport elsewhere.
  static QPointF MapPlaced(const QQuickItem* item, QPointF point, const QQuickItem* target = nullptr);
  /// The same on the screen, in canvas units with y up.
  static QPointF PlacedOnScreen(const QQuickItem* item, QPointF point);

  /// Of the content, in units per second.
  QPointF Velocity() const { return velocity; }
  void StopMovement() { velocity = wheelTravel = {}; }
  bool IsDragging() const { return dragging; }
  bool MoreLeft() const { return moreLeft; }
  bool MoreRight() const { return moreRight; }

  void SetMovementType(MovementType type) { movementType = type; }
  /// Whether the user can scroll; code always can.
  void SetScrollable(bool value) { scrollable = value; }
  bool IsScrollable() const { return scrollable; }

  /// Once a frame when the content has moved or changed size, with the normalised position on both axes.
  Event<QPointF> onValueChanged;
  Event<PointerEvent> onBeginDrag;
  Event<PointerEvent> onDrag;
  Event<PointerEvent> onEndDrag;

  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(const WheelEvent& event) override;

 signals:
  void orientationChanged();
  void edgesChanged();

 protected:
  void componentComplete() override;
  void OnDisabled() override;
  void LateUpdate() override;
  bool AsksForFrames() const override;

  /// Moves the content for one frame in which no pointer holds it.
  virtual void Glide(double seconds);
  /// Where movement meets resistance; a view that does not know its end yet leaves that side open.
  virtual Span Limits(Axis axis) const { return Range(axis); }
  virtual bool CanScroll(Axis axis) const;
  /// The wheel's turn for this view; positive is towards the top or left.
  double WheelNotches(const WheelEvent& event, Axis axis) const;
  /// Covers a share of the way to `target` and tells whether the content has arrived.
  bool Approach(QPointF target, double share);
  /// Each time the content moves, which Qt may draw before the loop's next frame.
  virtual void OnContentMoved() {}

  Qt::Orientations orientation = Qt::Vertical;

 private:
  void Move(QPointF position);
  double Resisted(Axis axis, double position) const;
  double RollAlong(Axis axis, double position, double seconds);
  double GlideAlong(Axis axis, double position, double seconds);
  void ReportChange();
  void UpdateEdges();

  QPointF velocity;
  /// What is left to cover of the wheel's turns.
  QPointF wheelTravel;
  bool dragging = false;
  /// From the pointer to the content position that it asks for.
  QPointF grip;
  QRectF reported;
  bool moreLeft = false;
  bool moreRight = false;
};
