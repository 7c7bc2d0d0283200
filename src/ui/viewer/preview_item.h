#pragma once

#include "core/data/preview_source.h"
#include "engine/scroll/scroll_view.h"

/// One page of the full-screen viewer.
class PreviewItem : public Component {
  Q_OBJECT
  /// The part that a vertical drag moves and the close animation shrinks.
  FIELD(QQuickItem*, draggingToCloseRT)
  /// The part that the close animation fades.
  FIELD(QQuickItem*, canvasGroup)

 public:
  virtual void Setup(const PreviewContent& content) = 0;
  virtual void SetScrollRectActive(bool value) { viewScrollRect->SetScrollable(value); }
  virtual void OnHandleDoubleTap() {}
  virtual void OnHandlePinch(double distance) {}
  /// Undoes any zoom.
  virtual void Revert() {}

  void SetScrollRect(ScrollView* scrollRect) { viewScrollRect = scrollRect; }
  QQuickItem* DraggingToCloseRT() const { return draggingToCloseRT; }
  QQuickItem* CanvasGroup() const { return canvasGroup; }

 private:
  Weak<ScrollView> viewScrollRect;
};
