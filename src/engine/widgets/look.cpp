#include "engine/widgets/look.h"

#include <QQmlComponent>

#include "engine/scene/objects.h"
#include "engine/scene/rect_transform.h"

QQuickItem* MakeView(QQuickItem* widget, const QString& name, const QVariantMap& properties) {
  QQmlComponent* source = Objects::LoadTemplate("engine/" + name);
  auto* view = source ? qobject_cast<QQuickItem*>(source->createWithInitialProperties(properties)) : nullptr;
  if (!view) qFatal("The built-in view %s does not load", qPrintable(name));
  RectTransform(view).SetParent(widget);
  RectTransform(view).SetAsFirstSibling();
  return view;
}
