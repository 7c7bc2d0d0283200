/*
 * Encodes images as an animated GIF. For each frame, Compress turns pixels into indices through a
 * fresh Palette and feeds them to a Compressor, which packs them into LZW codes; GifWriter::Add
 * then writes the colour table and the codes. The palette fills up during compression, so it must
 * be written afterwards, although it comes first in the file. Finish returns a copy with the end
 * mark and leaves the writer's own bytes as they are.
 */
#include <QDataStream>
#include <QHash>
#include <vector>

#include "art/encoding.h"

namespace {

constexpr int CLEAR_CODE = 256;
constexpr int END_CODE = 257;
constexpr int MAX_CODES = 4096;

/// Packs colour indices into the growing LZW codes of the GIF format.
class Compressor {
 public:
  Compressor() { Restart(); }

  void Add(uchar index) {
    if (run < 0) {
      run = index;
      return;
    }
    quint16& longerRun = codes[run * 256 + index];
    if (longerRun != 0) {
      run = longerRun;
      return;
    }
    Emit(run);
    // The width grows only after the run is emitted: once entry 512 is counted, the next code
    // takes 10 bits.
    if (++lastCode >= 1 << codeBits) ++codeBits;
    longerRun = static_cast<quint16>(lastCode);
    // Code 4095 fills the table. The new entry is stored before this, because longerRun refers
    // into the vector that Restart replaces.
    if (lastCode == MAX_CODES - 1) Restart();
    run = index;
  }

  QByteArray Finish() {
    // At least one index must have been added, since run is -1 until then.
    Emit(run);
    // The decoder counts an entry for the last run too, so the end code may need one more bit, but
    // never more than 12 in all.
    if (++lastCode >= 1 << codeBits && lastCode < MAX_CODES) ++codeBits;
    Emit(END_CODE);
    return pendingBits > 0 ? bytes.append(static_cast<char>(pending)) : bytes;
  }

 private:
  void Restart() {
    // The clear code goes out at the old width, which the decoder still expects; the width drops
    // to 9 afterwards.
    Emit(CLEAR_CODE);
    codes = std::vector<quint16>(MAX_CODES * 256);
    lastCode = END_CODE;
    codeBits = 9;
  }

  void Emit(int code) {
    // Codes are packed from the lowest bit up. At most 7 bits wait here, so with a 12-bit code 19
    // are in use.
    pending |= code << pendingBits;
    for (pendingBits += codeBits; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
      bytes += static_cast<char>(pending);
  }

  QByteArray bytes;
  // Holds, at run * 256 + index, the code for that run followed by that index. Zero can mean
  // "none" because new codes start at 258.
  std::vector<quint16> codes;
  int run = -1;
  int lastCode = END_CODE;
  int codeBits = 9;
  int pending = 0;
  int pendingBits = 0;
};

/// Numbers colours as they come, taking those within `closeness` of one already numbered as that one, and any as the
/// nearest once the table is full. Flat drawings then keep their exact main colours, and a frame of a GIF all of its.
class Palette {
 public:
  /// The last index stands for transparent pixels.
  static constexpr int TRANSPARENT = 255;

  explicit Palette(int closeness) : closeness(closeness) {}

  uchar IndexOf(QRgb colour) {
    if (qAlpha(colour) < 128) return TRANSPARENT;
    // Runs of one colour skip the hash. The initial lastColour is fully transparent, so an opaque
    // pixel cannot match it by accident.
    if (colour == lastColour) return lastIndex;
    const auto known = indices.constFind(colour);
    lastIndex = known != indices.cend() ? *known : *indices.insert(colour, Choose(colour));
    lastColour = colour;
    return lastIndex;
  }

  void Write(QDataStream& out) const {
    for (int i = 0; i < 256; ++i) {
      // Past the last colour, value gives 0, so the table has its full 256 entries.
      const QRgb colour = colours.value(i);
      out << quint8(qRed(colour)) << quint8(qGreen(colour)) << quint8(qBlue(colour));
    }
  }

 private:
  uchar Choose(QRgb colour) {
    const auto distance = [colour](QRgb other) {
      return qAbs(qRed(colour) - qRed(other)) + qAbs(qGreen(colour) - qGreen(other)) +
             qAbs(qBlue(colour) - qBlue(other));
    };
    const auto nearest = std::ranges::min_element(colours, {}, distance);
    // The empty test comes first because nearest then points at nothing. At 255 colours the
    // nearest is taken however far it is, which keeps index 255 free for transparency.
    if (!colours.isEmpty() && (distance(*nearest) <= closeness || colours.size() == TRANSPARENT))
      return uchar(nearest - colours.begin());
    colours << colour;
    return uchar(colours.size() - 1);
  }

  int closeness;
  QList<QRgb> colours;
  QHash<QRgb, uchar> indices;
  QRgb lastColour = 0;
  uchar lastIndex = TRANSPARENT;
};

QByteArray Compress(const QImage& frame, Palette& palette) {
  const QImage pixels = frame.convertToFormat(QImage::Format_ARGB32);
  Compressor compressor;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0, width = pixels.width(); x < width; ++x) compressor.Add(palette.IndexOf(row[x]));
  }
  return compressor.Finish();
}

void WriteRaw(QDataStream& out, const QByteArray& bytes) {
  out.writeRawData(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

GifWriter::GifWriter(QSize size, int loopCount, int closeness) : size(size), closeness(closeness) {
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  WriteRaw(out, "GIF89a");
  out << quint16(size.width()) << quint16(size.height()) << quint8(0x70) << quint16(0);  // Each frame has a table.
  if (loopCount == 0) return;
  // Qt counts an endless loop -1, and the file 0.
  WriteRaw(out, QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301"));
  out << quint16(loopCount < 0 ? 0 : loopCount) << quint8(0);
}

void GifWriter::Add(const QImage& frame, int delay) {
  Palette palette(closeness);
  // Copying by the declared size crops or pads the frame, so its pixel count fits the size written
  // below.
  const QByteArray compressed = Compress(frame.copy(QRect({}, size)), palette);
  QDataStream out(&file, QIODevice::Append);
  out.setByteOrder(QDataStream::LittleEndian);
  // Each frame is whole: the one before is cleared, and transparent pixels show the background.
  WriteRaw(out, QByteArray::fromHex("21f904") + char(2 << 2 | 1));
  // Adding 5 rounds to the nearest hundredth: 83 ms becomes 8 and 85 ms becomes 9.
  out << quint16((delay + 5) / 10) << quint8(Palette::TRANSPARENT) << quint8(0);
  out << quint8(',') << quint32(0) << quint16(size.width()) << quint16(size.height()) << quint8(0x87);
  palette.Write(out);
  // Eight bits per index is what puts the clear code at 256.
  out << quint8(8);
  // A block's length must fit in one byte, so 600 bytes go out as 255, 255 and 90. The zero after
  // the loop ends the list.
  for (qsizetype start = 0; start < compressed.size(); start += 255) {
    const QByteArray block = compressed.mid(start, 255);
    WriteRaw(out, static_cast<char>(block.size()) + block);
  }
  out << quint8(0);
}

QByteArray GifWriter::Finish() { return file + ';'; }

QByteArray EncodeGif(const QList<QImage>& frames, int framesPerSecond) {
  constexpr int DRAWING_CLOSENESS = 23;
  // The first frame sets the size, so the list must not be empty.
  GifWriter writer(frames.first().size(), -1, DRAWING_CLOSENESS);
  for (const QImage& frame : frames) writer.Add(frame, 1000 / framesPerSecond);
  return writer.Finish();
}
