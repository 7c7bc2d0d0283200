/*
 * Turns a textual description into a still, a movie, a stream loop or a GIF. Everything goes
 * through `DrawPicture`, where the first word picks the scene, the second the light, and a
 * checksum of the whole text seeds the chances. Frames of one animation therefore make the same
 * random choices and differ only by `time`.
 */
#include "art/pictures.h"

#include <QHash>
#include <stdexcept>

#include "art/encoding.h"
#include "art/scenery.h"
#include "art/scenes.h"

namespace {

using Scene = void (*)(Sketch&, const Light&);

Scene SceneNamed(const QString& name) {
  static const QHash<QString, Scene> scenes{
      {"skyline", DrawSkyline}, {"harbour", DrawHarbour},     {"lighthouse", DrawHeadland}, {"bridge", DrawBridge},
      {"hills", DrawHills},     {"balloons", DrawBalloons},   {"park", DrawPark},           {"flowers", DrawFlowers},
      {"street", DrawStreet},   {"fireworks", DrawFireworks}, {"concert", DrawConcert},     {"books", DrawBookshelves},
      {"mural", DrawMural},     {"coffee", DrawCoffee},       {"pizza", DrawPizza},         {"noodles", DrawNoodles},
      {"fruit", DrawFruit},     {"doughnuts", DrawDoughnuts}};
  // Looking up a missing key would yield a null function pointer, which `DrawPicture` would then
  // call.
  if (!scenes.contains(name)) throw std::invalid_argument("Unknown scene: " + name.toStdString());
  return scenes[name];
}

// `time` stops one step short of 1, because 1 looks like 0 again: with 30 frames the last is at
// 29/30, and the loop closes without a repeated picture.
QList<QImage> Frames(const QString& description, QSize size, int count) {
  QList<QImage> frames;
  for (int frame = 0; frame < count; ++frame) frames << DrawPicture(description, size, double(frame) / count);
  return frames;
}

}  // namespace

QImage DrawPicture(const QString& description, QSize size, double time) {
  Sketch sketch(size, qChecksum(description.toUtf8()));
  sketch.time = time;
  // A second word that names no light means day, so "coffee tall" is a daylight picture. The time
  // has to be set before the scene runs.
  SceneNamed(description.section(' ', 0, 0))(sketch, LightNamed(description.section(' ', 1, 1)));
  return sketch.Finish();
}

QByteArray Photo(const QString& description) {
  // The words count wherever they stand in the description, and "tall" wins over "square".
  const QSize size = description.contains("tall")     ? QSize(900, 1500)
                     : description.contains("square") ? QSize(720, 720)
                                                      : QSize(1080, 810);
  return EncodeJpeg(DrawPicture(description, size));
}

QByteArray Movie(const QString& description) {
  constexpr int FRAMES_PER_SECOND = 15;
  const QList<QImage> loop = Frames(description, {480, 800}, 2 * FRAMES_PER_SECOND);
  // The 30 frames are played twice, which gives 4 seconds for the drawing work of 2.
  return EncodeMovie(loop + loop, FRAMES_PER_SECOND);
}

QList<QByteArray> StreamLoop(const QString& description) {
  QList<QByteArray> loop;
  for (const QImage& frame : Frames(description, {360, 640}, 3 * STREAM_FRAMES_PER_SECOND)) loop << EncodeJpeg(frame);
  return loop;
}

QByteArray AnimatedGif(const QString& description) { return EncodeGif(Frames(description, {320, 320}, 16), 10); }
