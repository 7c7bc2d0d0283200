/*
 * Registers the state with QML; the class adds no behaviour of its own.
 */
#include "accounts/signin/scene/need_update_build_state.h"

QML_TYPE(NeedUpdateBuildState)

#include "moc_need_update_build_state.cpp"
