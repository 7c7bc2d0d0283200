#pragma once

#include <QFont>
#include <QString>

#include "engine/base/list.h"

class Engine;
class QQuickItem;

/// The fonts that the texts of a start's first frame show, kept in the cache, so that the next start makes them while
/// QML's loader reads the map, rather than each as the first text that shows it is laid out.
namespace StartFonts {

/// Those that the file names; none without the file.
List<QFont> Read(const QString& file);
/// Makes ready each font of the file, answering QML's loader between them. Call it once the fonts are chosen.
void Make(const QString& file);
/// Writes the fonts that the texts below `root` show, each once, on a worker thread.
void Write(const QString& file, QQuickItem* root);
/// Writes those of the scene once its first frame is shown, after the next frame has started.
void KeepFirstFrame(const QString& file, Engine& engine);

}  // namespace StartFonts
