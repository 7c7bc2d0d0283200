#include "ui/popups/wall_popup_base.h"

#include "moc_wall_popup_base.cpp"
