/*
 * Registers the uploading popup for QML; its methods are inline in the header.
 */
#include "ui/popups/user_uploading_popup.h"

QML_TYPE(UserUploadingPopup)

#include "moc_user_uploading_popup.cpp"
