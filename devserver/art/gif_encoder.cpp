#include <QDataStream>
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
    if (++lastCode >= 1 << codeBits) ++codeBits;
    longerRun = static_cast<quint16>(lastCode);
    if (lastCode == MAX_CODES - 1) Restart();
    run = index;
  }

  QByteArray Finish() {
    Emit(run);
    if (++lastCode >= 1 << codeBits && lastCode < MAX_CODES) ++codeBits;
    Emit(END_CODE);
    return pendingBits > 0 ? bytes.append(static_cast<char>(pending)) : bytes;
  }

 private:
  void Restart() {
    Emit(CLEAR_CODE);
    codes = std::vector<quint16>(MAX_CODES * 256);
    lastCode = END_CODE;
    codeBits = 9;
  }

  void Emit(int code) {
    pending |= code << pendingBits;
    for (pendingBits += codeBits; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
      bytes += static_cast<char>(pending);
  }

  QByteArray bytes;
  std::vector<quint16> codes;
  int run = -1;
  int lastCode = END_CODE;
  int codeBits = 9;
  int pending = 0;
  int pendingBits = 0;
};

/// Numbers colours as they come, taking near ones as one; flat drawings then keep their exact main colours.
class Palette {
 public:
  uchar IndexOf(QRgb colour) {
    short& index = indices[(colour >> 9 & 0x7C00) | (colour >> 6 & 0x3E0) | (colour >> 3 & 0x1F)];
    if (index < 0) index = Choose(colour);
    return static_cast<uchar>(index);
  }

  void Write(QDataStream& out) const {
    for (int i = 0; i < 256; ++i) {
      const QRgb colour = colours.value(i);
      out << quint8(qRed(colour)) << quint8(qGreen(colour)) << quint8(qBlue(colour));
    }
  }

 private:
  short Choose(QRgb colour) {
    const auto distance = [colour](QRgb other) {
      return qAbs(qRed(colour) - qRed(other)) + qAbs(qGreen(colour) - qGreen(other)) +
             qAbs(qBlue(colour) - qBlue(other));
    };
    const auto nearest = std::ranges::min_element(colours, {}, distance);
    if (!colours.isEmpty() && (distance(*nearest) < 24 || colours.size() == 256))
      return short(nearest - colours.begin());
    colours << colour;
    return short(colours.size() - 1);
  }

  QList<QRgb> colours;
  std::vector<short> indices = std::vector<short>(1 << 15, -1);
};

QByteArray Compress(const QImage& frame, Palette& palette) {
  const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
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

QByteArray EncodeGif(const QList<QImage>& frames, int framesPerSecond) {
  Palette palette;
  QList<QByteArray> compressed;
  for (const QImage& frame : frames) compressed << Compress(frame, palette);

  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  const auto width = quint16(frames.first().width());
  const auto height = quint16(frames.first().height());
  WriteRaw(out, "GIF89a");
  out << width << height << quint8(0xF7) << quint16(0);  // One table of 256 colours follows.
  palette.Write(out);
  WriteRaw(out, QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000"));  // Loop for ever.
  for (const QByteArray& frame : compressed) {
    WriteRaw(out, QByteArray::fromHex("21f90400"));
    out << quint16(100 / framesPerSecond) << quint16(0);
    out << quint8(',') << quint32(0) << width << height << quint8(0) << quint8(8);
    for (qsizetype start = 0; start < frame.size(); start += 255) {
      const QByteArray block = frame.mid(start, 255);
      WriteRaw(out, static_cast<char>(block.size()) + block);
    }
    out << quint8(0);
  }
  out << quint8(';');
  return file;
}
