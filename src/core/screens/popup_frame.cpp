/*
 * Passes a frame's back button to the popup around it, unless that is closing.
 */
#include "core/screens/popup_frame.h"

#include "core/screens/ui_popup_base.h"

void PopupFrame::GoBack() {
  auto* popup = Objects::GetComponentInParent<UIPopupBase>(this);
  if (popup && !popup->IsClosing()) popup->OnBack();
}

QML_TYPE(PopupFrame)

#include "moc_popup_frame.cpp"
