/*
 * Builds a whole MP4 file in memory from still images, with each frame compressed on its own as a
 * JPEG. `EncodeMovie` works from the inside out: every helper returns finished bytes, which the
 * next box wraps together with their length. Lengths and offsets are held in 32 bits, so the file
 * must stay below 4 GiB.
 */
#include <QtEndian>

#include "art/encoding.h"

namespace {

/// 1.0 in the container's 16.16 fixed-point form.
constexpr qsizetype ONE = 0x10000;

/// Big-endian 32-bit numbers.
QByteArray Words(std::initializer_list<qsizetype> words) {
  QByteArray bytes;
  for (const qsizetype word : words) {
    const quint32 swapped = qToBigEndian(static_cast<quint32>(word));
    // The length is passed explicitly because most of these numbers contain zero bytes, at which a
    // plain C string would end.
    bytes.append(reinterpret_cast<const char*>(&swapped), sizeof swapped);
  }
  return bytes;
}

QByteArray Zeros(qsizetype count) { return {count, '\0'}; }

// `type` must have exactly four characters, since the length counts eight bytes of header: 12
// bytes of content make a box of 20.
QByteArray Box(const char* type, const QByteArray& content) { return Words({content.size() + 8}) + type + content; }

/// Says that every sample is a JPEG picture lasting one tick, and that all lie in one run from `offset`.
QByteArray SampleTable(const QList<QByteArray>& samples, QSize size, qsizetype offset) {
  // Width and height share one word, 16 bits each: 480 by 800 becomes 0x01E00320.
  const QByteArray format = Words({0, 1}) + Zeros(16) +
                            Words({size.width() * ONE + size.height(), 72 * ONE, 72 * ONE, 0}) +
                            QByteArray::fromHex("0001") + Zeros(32) + QByteArray::fromHex("0018ffff");
  // The common size of 0 means that sizes differ and follow one by one.
  QByteArray sizes = Words({0, 0, samples.size()});
  for (const QByteArray& sample : samples) sizes += Words({sample.size()});
  return Box("stbl", Box("stsd", Words({0, 1}) + Box("jpeg", format)) + Box("stts", Words({0, 1, samples.size(), 1})) +
                         Box("stsc", Words({0, 1, 1, samples.size(), 1})) + Box("stsz", sizes) +
                         Box("stco", Words({0, 1, offset})));
}

}  // namespace

// `frames` must not be empty: the first one supplies the size declared for the whole track.
QByteArray EncodeMovie(const QList<QImage>& frames, int framesPerSecond) {
  QList<QByteArray> samples;
  for (const QImage& frame : frames) samples << EncodeJpeg(frame);
  const QSize size = frames.first().size();
  const QByteArray fileType = Box("ftyp", "isom" + Words({0x200}) + "isommp41");
  // The last entry of the matrix has 30 fractional bits rather than 16, so its 1.0 is not `ONE`.
  const QByteArray identity = Words({ONE, 0, 0, 0, ONE, 0, 0, 0, 0x40000000});
  // One tick is one frame, so 60 samples at 15 per second last 4 seconds.
  const QByteArray timing = Words({0, 0, 0, framesPerSecond, samples.size()});

  // Runs twice: once with a dummy offset to learn the index's length, then with the real one. This
  // works because an offset takes four bytes whatever its value. The 8 added by the caller skips
  // the header of "mdat".
  const auto index = [&](qsizetype offset) {
    const QByteArray information = Box("vmhd", Words({1, 0, 0})) +
                                   Box("dinf", Box("dref", Words({0, 1}) + Box("url ", Words({1})))) +
                                   SampleTable(samples, size, offset);
    const QByteArray media = Box("mdhd", timing + Words({0x55C40000})) + Box("hdlr", Zeros(8) + "vide" + Zeros(13)) +
                             Box("minf", information);
    const QByteArray track = Box("tkhd", Words({3, 0, 0, 1, 0, samples.size()}) + Zeros(16) + identity +
                                             Words({size.width() * ONE, size.height() * ONE})) +
                             Box("mdia", media);
    return Box("moov", Box("mvhd", timing + Words({ONE, 0x01000000, 0, 0}) + identity + Zeros(24) + Words({2})) +
                           Box("trak", track));
  };
  // The index goes first, so that a player can start without seeking.
  return fileType + index(fileType.size() + index(0).size() + 8) + Box("mdat", samples.join());
}
