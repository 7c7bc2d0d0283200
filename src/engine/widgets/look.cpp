/*
 * Loads the built-in QML views and puts them into their widgets; making and prefetching a view
 * share `PathOf`, so both ask for the same template.
 */
#include "engine/widgets/look.h"

#include <QQmlComponent>

#include "engine/scene/objects.h"
#include "engine/scene/rect_transform.h"

namespace {
QString PathOf(const QString& view) { return "engine/" + view; }
}  // namespace

QQuickItem* MakeView(QQuickItem* widget, const QString& name, const QVariantMap& properties) {
  QQmlComponent* source = Objects::LoadTemplate(PathOf(name));
  auto* view = source ? qobject_cast<QQuickItem*>(source->createWithInitialProperties(properties)) : nullptr;
  // Ends the program, so callers never get null.
  if (!view) qFatal("The built-in view %s does not load", qPrintable(name));
  RectTransform(view).SetParent(widget);
  RectTransform(view).SetAsFirstSibling();
  return view;
}

void PrefetchCommonViews() {
  for (const char* view : {LABEL_VIEW, PANEL_VIEW}) Objects::Prefetch(PathOf(view));
}
