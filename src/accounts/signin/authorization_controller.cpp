/*
 * Registers the overlay's controller with QML; its own logic is inline.
 */
#include "accounts/signin/authorization_controller.h"

QML_TYPE(AuthorizationController)

#include "moc_authorization_controller.cpp"
