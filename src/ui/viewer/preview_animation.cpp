/*
 * Hands the content's address to the animated image, which loads it.
 */
#include "ui/viewer/preview_animation.h"

void PreviewAnimation::Setup(const PreviewContent& content) { image->Load(content.url); }

QML_TYPE(PreviewAnimation)
#include "moc_preview_animation.cpp"
