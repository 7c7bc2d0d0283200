/*
 * Builds a whole AVI file in memory from JPEG pictures and raw sound. Each picture or block of
 * samples becomes a chunk in the order of the calls, and its index entry is written along with it,
 * so the two lists grow in step. The headers are worked out from the running totals only when the
 * file is asked for, which changes nothing, so more can be added afterwards.
 */
#include "platform/desktop/media/avi_movie.h"

#include <QtEndian>

#include "platform/desktop/media/jpeg.h"
#include "platform/desktop/media/sound_port.h"

namespace {

constexpr int LONGEST_SIDE = 960;
constexpr int QUALITY = 70;
constexpr int HAS_INDEX = 0x10;
constexpr int KEY_FRAME = 0x10;

QByteArray Words(std::initializer_list<qint64> values) {
  QByteArray bytes;
  for (const qint64 value : values) {
    // Keeps the low 32 bits, so -1 is written as four 0xFF bytes.
    const quint32 word = qToLittleEndian(static_cast<quint32>(value));
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
  }
  return bytes;
}

/// Two 16-bit fields as one word.
qint64 Halves(qint64 first, qint64 second) { return first | second << 16; }

QByteArray Chunk(const QByteArray& id, const QByteArray& content) {
  // The padding byte is not counted in the size: 5 bytes of content are announced as 5 but take 8
  // + 5 + 1 = 14, so the next chunk starts at an even offset.
  return id + Words({content.size()}) + content + QByteArray(content.size() % 2, '\0');
}

/// Describes a stream of `length` units, `rate` of them a second; `unitSize` is 0 when their sizes vary.
QByteArray Stream(const QByteArray& typeAndCodec, int rate, qint64 length, int unitSize, const QByteArray& format) {
  const QByteArray header = typeAndCodec + Words({0, 0, 0, 1, rate, 0, length, 0, -1, unitSize, 0, 0});
  return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

}  // namespace

void AviMovie::AddPicture(const QImage& picture) {
  if (picture.isNull()) return;
  const QImage fitted = FitWithin(picture, LONGEST_SIDE);
  if (pictures++ == 0) size = fitted.size();
  // Later pictures are stretched to the first one's size, whatever their shape: after a first
  // picture of 960 by 540, one of 540 by 960 is distorted to fit.
  Add("00dc", EncodeJpeg(fitted.scaled(size), QUALITY));
}

void AviMovie::AddSound(const QByteArray& samples) {
  soundBytes += samples.size();
  Add("01wb", samples);
}

void AviMovie::Add(const QByteArray& id, const QByteArray& content) {
  // Offsets count from the four letters that name the list of chunks.
  index += id + Words({KEY_FRAME, 4 + chunks.size(), content.size()});
  chunks += Chunk(id, content);
}

QByteArray AviMovie::VideoHeader() const {
  const QByteArray bitmap = Words({40, size.width(), size.height(), Halves(1, 24)}) + "MJPG" + Words({0, 0, 0, 0, 0});
  return Stream("vidsMJPG", FRAMES_PER_SECOND, pictures, 0, bitmap);
}

QByteArray AviMovie::SoundHeader() const {
  constexpr int RATE = ISoundPort::SAMPLE_RATE;
  constexpr int SIZE = ISoundPort::SAMPLE_SIZE;
  const QByteArray monoPcm = Words({Halves(1, 1), RATE, RATE * SIZE, Halves(SIZE, 8 * SIZE)});
  // The length counts samples, not bytes: 32000 bytes are 16000 samples, one second.
  return Stream("auds" + Words({0}), RATE, soundBytes / SIZE, SIZE, monoPcm);
}

QByteArray AviMovie::File() const {
  const bool hasSound = soundBytes > 0;
  const QByteArray summary = Words({1'000'000 / FRAMES_PER_SECOND, 0, 0, HAS_INDEX, pictures, 0, hasSound ? 2 : 1, 0,
                                    size.width(), size.height(), 0, 0, 0, 0});
  // The order of the streams gives them their numbers: pictures are stream 00 and sound is 01, as
  // in the chunk names "00dc" and "01wb".
  const QByteArray headers = "hdrl" + Chunk("avih", summary) + VideoHeader() + (hasSound ? SoundHeader() : "");
  return Chunk("RIFF", "AVI " + Chunk("LIST", headers) + Chunk("LIST", "movi" + chunks) + Chunk("idx1", index));
}
