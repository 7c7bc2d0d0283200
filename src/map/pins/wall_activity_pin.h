#pragma once

#include "core/events/custom_event.h"
#include "map/pins/landmark_pin.h"
#include "map/pins/wall_pin_face.h"

enum class WallPinRenderSpace { World, Overlay };

/// A pin's wish to hang in another layer.
struct PinRenderSpaceArgs {
  WallPinRenderSpace renderSpace = WallPinRenderSpace::World;
  QPointer<QQuickItem> parent;
};

/// The pin of one wall, which cycles through icons for what is happening there.
class WallActivityPin : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(QQuickItem*, body)
  /// What the animations scale. The template draws the pin at its true size for a scale of `NORMAL_SCALE`.
  FIELD(QQuickItem*, rootParent)
  /// The rim and the disc, which a landmark does without.
  FIELD(QQuickItem*, pinEdge)
  FIELD(WallPinFace*, face)
  /// Where the parts below go, at the pin's true size.
  FIELD(QQuickItem*, parts)
  FIELD(QQmlComponent*, liveBadgeTemplate)
  FIELD(QQmlComponent*, livePulseTemplate)
  FIELD(QQmlComponent*, landmarkTemplate)
  /// The disc's width while it turns over, from 1 to its edge and back.
  Q_PROPERTY(double flip READ Flip NOTIFY flipChanged)

 public:
  static constexpr double NORMAL_SCALE = 3;
  static constexpr double SMALL_SCALE = 2.15;

  /// Where the pin of a wall stands: an experience's place, or else the wall's. Null for none.
  static Ref<GeoPointData> PositionOf(const Ref<WallData>& wall);
  /// Shows a wall, popping in if `reinit`. No wall, or one without a position, empties the pin.
  void Setup(Ref<WallData> data, bool reinit);
  bool IsShown() const { return static_cast<bool>(pinPosition); }
  const Ref<WallData>& Wall() const { return wallData; }
  const Ref<GeoPointData>& PinPosition() const { return pinPosition; }
  IconType CurrentIconType() const { return currentIconType; }
  double Flip() const { return flip; }
  WallPinFace* Face() const { return face; }
  void UpdatePosition(const MapView& map) const;

  Q_INVOKABLE void OnPostsPressed();
  Q_INVOKABLE void HideAnimation();
  void SetRenderSpace(WallPinRenderSpace renderSpace);

 Q_SIGNALS:
  void flipChanged();

 protected:
  void OnEnabled() override { StartAnimations(); }

 private:
  void SetupEmpty();
  /// Hides a part that a wall may never need, and makes it when one first does.
  QQuickItem* Part(QPointer<QQuickItem>& part, QQmlComponent* source);
  LandmarkPin* Landmark();
  Task SetupIcon();
  Async<QStringList> GetFriendIconUrlsAsync(List<QString> friendIds);
  void AppearAnimation(bool reinit);
  void FinishAppearing();
  void ShowPinMode(IconType iconType);
  void ShowFace(IconType iconType);
  void SetFlip(double width);
  void ShowLiveBadge(bool show);
  void StartAnimations();
  Task ChangeIconsRoutine();
  Task PulseAnimationRoutine();

  Ref<WallData> wallData;
  Ref<GeoPointData> pinPosition;
  List<IconType> iconTypesToShow;
  IconType currentIconType = IconType::WhiteCircle;
  WallPinRenderSpace currentRenderSpace = WallPinRenderSpace::World;
  double pinScale = NORMAL_SCALE;
  double flip = 1;
  /// When the last change of mode began, which the badge's pop is timed from.
  double modeChangedAt = 0;
  bool isAppeared = false;
  QPointer<QQuickItem> liveBadge;
  QPointer<QQuickItem> livePulseEffect;
  QPointer<QQuickItem> landmark;
  Routine iconSetup;
  Routine appearWait;
  Tween popping;
  Tween turning;
};
