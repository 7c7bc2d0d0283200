/*
 * Lets objects follow the app's font scale: each follower is subscribed and also given the current
 * scale at once.
 */
#include "engine/widgets/dynamic_text_size.h"

void DynamicTextSizeObserver::Follow(const QObject* follower, const std::function<void(double)>& apply) {
  auto& observer = AppWide<DynamicTextSizeObserver>();
  observer.OnTextSizeChanged.Subscribe(follower, apply);
  apply(observer.FontScale);
}

void LayoutElementSizeByFontScale::OnStarted() {
  // Taken once, before any scaling, so that scales never multiply: 1.5 and then 2 gives twice the
  // designed size, not three times.
  const QSizeF designed(Item()->implicitWidth(), Item()->implicitHeight());
  DynamicTextSizeObserver::Follow(this, [this, designed](double scale) {
    Item()->setImplicitWidth(designed.width() * scale);
    Item()->setImplicitHeight(designed.height() * scale);
  });
}

QML_TYPE(LayoutElementSizeByFontScale)
#include "moc_dynamic_text_size.cpp"
