#include "ui/viewer/preview_item.h"

#include "moc_preview_item.cpp"
