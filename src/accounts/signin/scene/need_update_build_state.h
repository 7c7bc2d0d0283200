#pragma once

#include "accounts/signin/states/sign_in_state.h"

/// Stands in the way of a version that must be updated; its template has the message.
class NeedUpdateBuildState : public SignInState {
  Q_OBJECT
};
