/*
 * Carries fonts from one start to the next through a file in the cache. Make measures each font
 * that the file names, and KeepFirstFrame later rewrites the file from the text controls below the
 * canvas. The controls are read on the calling thread, so the worker gets only a path and finished
 * bytes.
 */
#include "app/start_fonts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QSaveFile>

#include "engine/async/background.h"
#include "engine/engine.h"
#include "engine/scene/objects.h"
#include "engine/widgets/text_control.h"

// A line a font: its hinting, which its text form leaves out, and that form.

List<QFont> StartFonts::Read(const QString& file) {
  QFile in(file);
  List<QFont> fonts;
  if (!in.open(QIODevice::ReadOnly)) return fonts;
  for (const QString& line : QString::fromUtf8(in.readAll()).split('\n', Qt::SkipEmptyParts)) {
    QFont font;
    bool known = false;
    const int hinting = line.section(' ', 0, 0).toInt(&known);
    // A damaged line is skipped and the rest still count. Everything after the first blank goes to
    // fromString, so family names may contain blanks.
    if (!known || !font.fromString(line.section(' ', 1))) continue;
    font.setHintingPreference(static_cast<QFont::HintingPreference>(hinting));
    fonts.push_back(font);
  }
  return fonts;
}

void StartFonts::Make(const QString& file) {
  for (const QFont& font : Read(file)) {
    // Asking for a measure makes Qt load the font; the number itself is not used.
    QFontMetricsF(font).height();
    Objects::AnswerLoader();
  }
}

void StartFonts::Write(const QString& file, QQuickItem* root) {
  QStringList lines;
  for (const TextControl* text : Objects::GetComponentsInChildren<TextControl>(root)) {
    const QFont font = text->ShownFont();
    lines << QString::number(font.hintingPreference()) + ' ' + font.toString();
  }
  lines.removeDuplicates();
  Workers().start([file, text = lines.join('\n').toUtf8()] {
    QDir().mkpath(QFileInfo(file).path());
    // The old file is replaced only by commit(), so a failed or partial write leaves the previous
    // list whole.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size()) out.commit();
  });
}

void StartFonts::KeepFirstFrame(const QString& file, Engine& engine) {
  const auto write = [file, &engine] { Write(file, engine.Canvas()); };
  // The queued call puts the work off to a later turn of the event loop. The connection ends after
  // one frame, and with the engine as its context it also ends when the engine is destroyed.
  QObject::connect(
      &engine.Window(), &QQuickWindow::frameSwapped, &engine,
      [&engine, write] { QMetaObject::invokeMethod(&engine, write, Qt::QueuedConnection); }, Qt::SingleShotConnection);
}
