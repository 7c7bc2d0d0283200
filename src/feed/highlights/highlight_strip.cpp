#include "feed/highlights/highlight_strip.h"

namespace {
constexpr double CENTRING_SECONDS = 0.25;
/// In items.
constexpr double LEFT_PULL = 1.5;
/// As the height of an expanding rectangle: the template's.
constexpr double ANY_HEIGHT = -1;
/// In items, how far beyond each side of the view items still show their content: the renderer walks all that is
/// shown in every frame, even where a clip hides it, and most of the strip lies beyond its folded view.
constexpr double SHOWN_BEYOND = 1;
}  // namespace

void HighlightStrip::OnCreated() {
  highlightExpandTransform->SetShrinkSize({itemSize + sideOffsets, ANY_HEIGHT});
  highlightExpandTransform->Shrink(nullptr, true);
  highlightStripScroll->onValueChanged.Subscribe(this, &HighlightStrip::OnHighlightScrollChange);
  // The view tells of scrolling before the frame is drawn, but not of its own width as it unfolds, nor of the row's
  // places.
  connect(highlightStripScroll, &QQuickItem::widthChanged, this, &HighlightStrip::ShowItemsNearView);
  connect(itemsRoot, &QQuickItem::xChanged, this, &HighlightStrip::ShowItemsNearView);
}

void HighlightStrip::SetupHighlightItems(const List<Ref<PostData>>& posts) {
  while (highlightItems.Count() > posts.Count()) {
    Objects::Remove(highlightItems.back()->Item());
    highlightItems.pop_back();
  }
  for (int i = 0; i < posts.Count(); ++i) {
    if (!highlightItems.HasIndex(i)) {
      highlightItems.push_back(Objects::Instantiate<HighlightItem>(highlightItemTemplate, itemsRoot));
      connect(highlightItems.back()->Item(), &QQuickItem::xChanged, this, &HighlightStrip::ShowItemsNearView);
    }
    highlightItems[i]->Setup(*posts[i], i, [this](bool isOn, int index) { onItemToggle.Raise(isOn, index); });
  }
  ShowItemsNearView();
}

void HighlightStrip::RemoveItem(const QString& postId) {
  HighlightItem* item = highlightItems.Find([&](HighlightItem* other) { return other->PostId() == postId; });
  if (highlightItems.Remove(item)) Objects::Remove(item->Item());
}

void HighlightStrip::HighlightPageChanged(int highlightIndex) {
  if (!highlightItems.HasIndex(highlightIndex)) return;
  HighlightItem* item = highlightItems[highlightIndex];
  item->ForceToggleOn();
  ScrollTo(highlightStripScroll->CenterPosition(item->Item(), Qt::Horizontal), CENTRING_SECONDS, Ease::OutQuad);
}

QSizeF HighlightStrip::UnfoldedSize() const {
  const double content = std::max(highlightStripScroll->Content()->width(), itemSize + sideOffsets);
  return {std::min(content, Item()->width()), ANY_HEIGHT};
}

void HighlightStrip::ShowStrip(std::function<void()> onFinish) {
  if (IsExpanded()) return;
  highlightExpandTransform->SetExpandSize(UnfoldedSize());
  Tweens::Scale(expandHighlightBtn, 0, STRIP_OPEN_CLOSE_SPEED).SetEase(Ease::InOutExpo);
  highlightExpandTransform->Expand(std::move(onFinish));
}

void HighlightStrip::HideStrip(std::function<void()> onFinish) {
  if (!IsExpanded()) return;
  Tweens::Scale(expandHighlightBtn, 1, STRIP_OPEN_CLOSE_SPEED).SetEase(Ease::InOutExpo);
  highlightExpandTransform->Shrink(std::move(onFinish));
}

void HighlightStrip::FoldAndRewind() {
  HideStrip([this] { ResetScrollMovement(1); });
}

void HighlightStrip::ResetScrollMovement(double speed) {
  highlightStripScroll->StopMovement();
  ScrollTo(0, STRIP_OPEN_CLOSE_SPEED / speed, Ease::InOutExpo);
}

void HighlightStrip::ScrollTo(double normalizedPosition, double seconds, Ease ease) {
  scrolling.Kill();
  const auto apply = [this](double now) { highlightStripScroll->SetNormalizedPosition(Qt::Horizontal, now); };
  const double from = highlightStripScroll->NormalizedPosition(Qt::Horizontal);
  scrolling = Tweens::Value(this, from, normalizedPosition, seconds, apply).SetEase(ease);
}

void HighlightStrip::OnHighlightScrollChange() {
  ShowItemsNearView();
  const double scrolled = -highlightStripScroll->ContentPosition().x();
  const bool farRight = scrolled > highlightStripScroll->Range(Qt::Horizontal).Length() + itemSize;
  const bool farLeft = scrolled < -LEFT_PULL * itemSize && !IsAnimating();
  if (std::exchange(isOverScrolled, farRight || farLeft)) return;
  if (farRight) return onFarRight.Raise();
  if (farLeft) return onFarLeft.Raise();
  if (scrolled > itemSize && !IsExpanded() && !IsAnimating() && !scrolling.IsActive()) onScrolledWhileFolded.Raise();
}

// Only across, so that a view or an item not yet given its height counts too.
void HighlightStrip::ShowItemsNearView() {
  const double beyond = SHOWN_BEYOND * itemSize;
  for (HighlightItem* item : highlightItems) {
    const QQuickItem* cell = item->Item();
    const QRectF placed = cell->mapRectToItem(highlightStripScroll, cell->boundingRect());
    item->ShowContent(placed.right() > -beyond && placed.left() < highlightStripScroll->width() + beyond);
  }
}

QML_TYPE(HighlightStrip)

#include "moc_highlight_strip.cpp"
