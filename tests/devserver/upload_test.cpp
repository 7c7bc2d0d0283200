/*
 * Uploads pictures, GIFs and videos, many of them put together byte by byte, and checks what the
 * server refuses, what it keeps and what it serves. The builders at the top write EXIF, MP4 and
 * GIF structures, also with false sizes where a test wants them. PictureUploads gives one callable
 * for each way to upload a picture; each returns the address where the picture is served, or an
 * empty string when it was refused, so the same bytes can go through all of them. The last test
 * measures how long decoding holds up the thread on which the server answers.
 */
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QtEndian>

#include "art/encoding.h"
#include "http_test.h"
#include "model/media.h"

using testing::HasSubstr;

namespace {

// The type decides how many bytes are written, so callers name it for literals:
// BigEndian<quint16>(6) gives 00 06, while a plain 6 would give four bytes.
template <typename Number>
QByteArray BigEndian(Number number) {
  QByteArray bytes(sizeof number, 0);
  qToBigEndian(number, bytes.data());
  return bytes;
}

/// `jpeg` with an EXIF block that turns it a quarter to the right and tells that it was taken in the north.
QByteArray WithExif(const QByteArray& jpeg) {
  // One directory entry of 12 bytes: tag, type, count and a value that the caller pads to four
  // bytes. Type 2 is text, whose count takes in the closing NUL: for "N\0\0\0" that is 1 + 1 = 2.
  // The other entries hold one value.
  const auto entry = [](quint16 tag, quint16 type, const QByteArray& value) {
    return BigEndian(tag) + BigEndian(type) + BigEndian<quint32>(type == 2 ? value.indexOf('\0') + 1 : 1) + value;
  };
  // Where the second directory starts, counted from the "MM": 8 bytes of header, 2 for the number
  // of entries, two entries of 12 and 4 for the offset of a next directory make 38. Another entry
  // in the first directory would move it by 12.
  constexpr quint32 GPS_AT = 8 + 2 + 2 * 12 + 4;
  const QByteArray tiff = QByteArray("MM\0\x2a", 4) + BigEndian<quint32>(8) + BigEndian<quint16>(2) +
                          entry(0x0112, 3, BigEndian<quint16>(6) + QByteArray(2, 0)) +
                          entry(0x8825, 4, BigEndian(GPS_AT)) + BigEndian<quint32>(0) + BigEndian<quint16>(1) +
                          entry(0x0001, 2, QByteArray("N\0\0\0", 4)) + BigEndian<quint32>(0);
  const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
  // The block goes in behind the two bytes that open a JPEG. Its length counts its own two bytes
  // but not the marker, hence the + 2.
  return jpeg.left(2) + "\xFF\xE1" + BigEndian<quint16>(exif.size() + 2) + exif + jpeg.mid(2);
}

/// A box of an MP4 file; a `declared` size takes the 64-bit form.
QByteArray Box(const char* type, const QByteArray& content, std::optional<quint64> declared = {}) {
  // A 32-bit size of 1 says that the real one follows the type in 64 bits. `declared` is written
  // as given, even if the content does not match it.
  if (declared) return BigEndian<quint32>(1) + type + BigEndian(*declared) + content;
  // The size counts the 8 bytes of size and type as well, so an empty box has size 8.
  return BigEndian<quint32>(content.size() + 8) + type + content;
}

/// A GIF extension of `label` and `type`, its content in blocks.
QByteArray Extension(char label, const QByteArray& type, const QByteArray& content) {
  // `type` brings its own length byte where the extension has one, as in "\x0BXMP DataXMP" with
  // its 11 characters. A comment has none, and passes nothing.
  QByteArray extension = QByteArray("\x21") + label + type;
  // A block holds at most 255 bytes behind a byte with its length: 300 bytes become blocks of 255
  // and 45. The empty block added at the end closes the extension.
  for (qsizetype start = 0; start < content.size(); start += 255) {
    const QByteArray block = content.mid(start, 255);
    extension += char(block.size()) + block;
  }
  return extension + '\0';
}

/// Each frame of a GIF with its delay, and its loop count.
struct Animation {
  QList<std::pair<QImage, int>> frames;
  int loopCount;
};

Animation Read(QByteArray gif) {
  QBuffer buffer(&gif);
  QImageReader reader(&buffer);
  Animation animation{{}, reader.loopCount()};
  for (int frame = 0; frame < reader.imageCount(); ++frame) {
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    // Asked for after the read, when the reader gives the delay that belongs to the frame just
    // read.
    animation.frames.append({image, reader.nextImageDelay()});
  }
  return animation;
}

/// Red on the left, blue on the right.
QImage Halves() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  }
  return image;
}

}  // namespace

class UploadTest : public HttpTest {
 protected:
  /// Where each operation that takes a picture serves it.
  QList<std::function<QString(const QByteArray& picture, const QByteArray& type)>> PictureUploads() {
    const QString community = "POST /Communities/" + NewCommunity(ada, 0)["communityId"].toString() + "/Image";
    return {
        [this](const QByteArray& picture, const QByteArray& type) {
          // Takes two steps: the upload answers with an id, and the address appears only once a
          // post carries that id.
          const Response id = Fetch(ada, "POST /Attachments", picture, type);
          if (id.status != 200) return QString();
          const QJsonObject body{{"attchmentIds", QJsonArray{ReadJson(id.body)}}};
          return Ok(ada, "POST /Walls/" + cafe + "/Posts", body)["attachments"][0]["url"].toString();
        },
        [this](const QByteArray& picture, const QByteArray& type) {
          if (Fetch(ada, "POST /Me/Avatar", picture, type).status != 200) return QString();
          return Get(ben, "GET /Users/" + ada.id)["profilePicture"].toString();
        },
        [=, this](const QByteArray& picture, const QByteArray& type) {
          const Response url = Fetch(ada, community, picture, type);
          // This operation answers with the address itself as plain text, not as JSON.
          return url.status == 200 ? QString(url.body) : QString();
        },
    };
  }

  qsizetype StoredFiles() const { return QDir(MediaFolder(backend.settings.dataDir)).entryList(QDir::Files).size(); }
};

TEST_F(UploadTest, WhatDoesNotDecodeAsItsKindIsRefused) {
  const QByteArray html = "<!DOCTYPE html><html><script>alert(document.cookie)</script></html>";
  const QByteArray video = Video("frames");
  const auto uploads = PictureUploads();
  // Counted after PictureUploads has founded its community, so that only the uploads below can
  // change the number.
  const qsizetype before = StoredFiles();
  // All are sent as image/jpeg, so the bytes have to give them away: a web page, the same behind a
  // GIF's signature, a picture cut off after 40 bytes and a video.
  for (const QByteArray& bytes : {html, "GIF89a" + html, Picture().left(40), video}) {
    for (const auto& upload : uploads) EXPECT_EQ(upload(bytes, "image/jpeg"), "") << bytes.left(12).constData();
  }
  // The last one is a lone file type box of 8 bytes. Its literal is in two parts because the f of
  // "ftyp" would otherwise be read as a further digit of \x08, and its length is given because it
  // starts with NULs.
  for (const QByteArray& bytes : {html, Picture(), video.chopped(1),
                                  QByteArray("\0\0\0\x08"
                                             "ftyp",
                                             8)}) {
    EXPECT_EQ(Fetch(ada, "POST /Attachments", bytes, "video/mp4").status, 400) << bytes.left(12).constData();
  }
  EXPECT_EQ(StoredFiles(), before);

  QImage clear(8, 8, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  const QByteArray gif = EncodeGif({Halves(), Halves().mirrored(true, false)}, 10);
  for (const auto& upload : uploads) {
    // Sent as a JPEG but served as a PNG, which can keep the transparency.
    EXPECT_EQ(Fetch(guest, "GET " + upload(Picture("PNG", clear), "image/jpeg")).contentType, "image/png");
    // A GIF from EncodeGif has nothing to drop, and comes back byte for byte.
    EXPECT_EQ(Fetch(guest, "GET " + upload(gif, "image/jpeg")).body, gif);
  }
  for (const QByteArray& film : {video, EncodeMovie({Halves(), Halves()}, 10)})
    EXPECT_EQ(Fetch(ada, "POST /Attachments", film, "video/mp4").status, 200);
}

TEST_F(UploadTest, APhotoIsServedUprightWithoutItsExif) {
  const QByteArray photo = WithExif(Picture("JPEG", Halves()));
  // Shows that the pixels are stored lying down and that only the EXIF block turns them.
  ASSERT_EQ(QImage::fromData(photo).size(), QSize(40, 20));
  for (const auto& upload : PictureUploads()) {
    const Response served = Fetch(guest, "GET " + upload(photo, "image/jpeg"));
    EXPECT_EQ(served.contentType, "image/jpeg");
    EXPECT_FALSE(served.body.contains("Exif")) << "the place where it was taken is still there";
    QBuffer buffer;
    buffer.setData(served.body);
    QImageReader reader(&buffer);
    // With the reader's own turning off, the size below is that of the stored pixels.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    // A quarter turn to the right makes 40 by 20 into 20 by 40 and brings the red left half to the
    // top. The colours are compared with 200 and not 255, as JPEG does not keep them exactly.
    ASSERT_EQ(image.size(), QSize(20, 40));
    EXPECT_GT(qRed(image.pixel(10, 5)), 200);
    EXPECT_GT(qBlue(image.pixel(10, 35)), 200);
  }
}

TEST_F(UploadTest, AGifIsWrittenAnewWithItsFramesDelaysAndLoopsAlone) {
  QImage holed = Halves().convertToFormat(QImage::Format_ARGB32);
  // A transparent strip in the last frame, so that losing transparency would show in the
  // comparison.
  for (int x = 10; x < 30; ++x) holed.setPixel(x, 10, qRgba(0, 0, 0, 0));
  GifWriter writer({40, 20}, 3);
  writer.Add(Halves(), 30);
  writer.Add(Halves().mirrored(true, false), 120);
  writer.Add(holed, 500);
  const QByteArray plain = writer.Finish();
  // Where a GIF carries what it is not shown with: a comment, an application's XMP and bytes after its end.
  const QByteArray xmp = R"(<x:xmpmeta><rdf:Description exif:GPSLatitude="51,30.0N"/></x:xmpmeta>)";
  // The first 13 bytes are the signature and the screen's description. The extensions can follow
  // them directly only as long as the writer puts no shared colour table there.
  const QByteArray gif = plain.left(13) + Extension('\xFE', {}, "secret comment") +
                         Extension('\xFF', "\x0BXMP DataXMP", xmp) + plain.mid(13) + "appended GPS 51.5,-0.1";
  // Proves that the file put together here still reads as three frames before the server's answer
  // is compared with it.
  const Animation sent = Read(gif);
  ASSERT_EQ(sent.frames.size(), 3);
  ASSERT_EQ(sent.frames[1].second, 120);
  ASSERT_EQ(sent.loopCount, 3);
  for (const auto& upload : PictureUploads()) {
    const Response served = Fetch(guest, "GET " + upload(gif, "image/jpeg"));
    EXPECT_EQ(served.contentType, "image/gif");
    for (const char* kept : {"secret", "XMP", "GPS", "appended"}) EXPECT_FALSE(served.body.contains(kept)) << kept;
    const Animation read = Read(served.body);
    EXPECT_EQ(read.loopCount, sent.loopCount);
    EXPECT_EQ(read.frames, sent.frames);
  }

  QImage square(1'000, 1'000, QImage::Format_RGB32);
  square.fill(Qt::darkCyan);
  GifWriter one({1'000, 1'000}, 0);
  one.Add(square, 40);
  const QByteArray file = one.Finish();
  // Drops the closing byte, repeats what follows the first 13 bytes 300 times and closes the file
  // again. That makes 300 frames of a megapixel each in less than 4 MB, so the refusal has to come
  // from the frames and not from the size of the file.
  const QByteArray endless = file.left(13) + file.mid(13).chopped(1).repeated(300) + ';';
  ASSERT_LT(endless.size(), 4'000'000);
  const Response refused = Fetch(ada, "POST /Attachments", endless, "image/gif");
  EXPECT_EQ(refused.status, 400);
  EXPECT_THAT(refused.body.toStdString(), HasSubstr("too many frames"));
}

TEST_F(UploadTest, APictureTooLargeToWriteAnewIsRefusedByItsSize) {
  const auto blank = [](int width, int height, QImage::Format format = QImage::Format_Grayscale8) {
    QImage image(width, height, format);
    image.fill(0);
    return image;
  };
  // `answer` is part of the expected error, or null where the picture must be taken. A side of
  // 65,500 is the last that passes, and 6,000 by 6,000 is 36 megapixels with both sides well
  // within that limit.
  const struct {
    QImage image;
    const char* answer;
  } cases[] = {
      {blank(1, 70'000), "wider or taller than 65,500 pixels"},
      {blank(70'000, 1), "wider or taller than 65,500 pixels"},
      {blank(1, 70'000, QImage::Format_ARGB32), "wider or taller than 65,500 pixels"},
      {blank(6'000, 6'000, QImage::Format_Mono), "more than 32 megapixels"},
      {blank(1, 65'500), nullptr},
  };
  const QString community = "POST /Communities/" + NewCommunity(ada, 0)["communityId"].toString() + "/Image";
  for (const auto& [image, answer] : cases) {
    const QByteArray png = Picture("PNG", image);
    for (const QString& path : {QString("POST /Attachments"), QString("POST /Me/Avatar"), community}) {
      const Response response = Fetch(ada, path, png, "image/jpeg");
      EXPECT_EQ(response.status, answer ? 400 : 200)
          << qPrintable(path) << ' ' << image.width() << 'x' << image.height();
      if (answer) EXPECT_THAT(response.body.toStdString(), HasSubstr(answer));
    }
  }
}

TEST_F(UploadTest, AVideoIsTakenOnlyWhenItsBoxesFillItExactly) {
  const QByteArray type = Box("ftyp", "isom");
  const QByteArray index = Box("moov", Box("trak", Box("mdia", {})));
  // Wraps from the inside out, so `depth` counts the "moov" boxes around one another.
  const auto nested = [&type](int depth) {
    QByteArray boxes;
    for (int level = 0; level < depth; ++level) boxes = Box("moov", boxes);
    return type + boxes;
  };
  QByteArray tiny = type + index;
  for (int box = 0; box < 10'000; ++box) tiny += Box("free", {});
  // "frames" behind a 64-bit header fills 4 + 4 + 8 + 6 = 22 bytes, and 15 is less than the header
  // of 16 alone. The sizes near 2^63 and 2^64 are for sums that overflow: ~0 - 7 is 2^64 - 8,
  // which added to a position of 8 or more wraps round to a small number that would seem to fit.
  const struct {
    const char* layout;
    QByteArray bytes;
    int status;
  } cases[] = {
      {"a last box of size 0, to the end", type + index + BigEndian<quint32>(0) + "mdat" + "frames", 200},
      {"a box of size 0 inside another", type + Box("moov", BigEndian<quint32>(0) + "udta" + "rest"), 200},
      {"a 64-bit size", type + index + Box("mdat", "frames", 22), 200},
      {"a 64-bit size shorter than its header", type + index + Box("mdat", "frames", 15), 400},
      {"a 64-bit size cut off", type + index + BigEndian<quint32>(1) + "mdat" + "1234", 400},
      {"a size below 8", type + index + BigEndian<quint32>(7) + "mdat", 400},
      {"a size larger than the file", type + index + BigEndian<quint32>(100) + "mdat" + "frames", 400},
      {"a 64-bit size near 2^63", type + index + Box("mdat", QByteArray(200, 'v'), (quint64(1) << 63) - 8), 400},
      {"a 64-bit size of 2^63", type + index + Box("mdat", QByteArray(200, 'v'), quint64(1) << 63), 400},
      {"a 64-bit size near 2^64", type + index + Box("mdat", QByteArray(200, 'v'), ~quint64(0) - 7), 400},
      {"a box inside larger than its parent", type + Box("moov", BigEndian<quint32>(40) + "trak") + "more", 400},
      {"a box inside that leaves a byte", type + Box("moov", Box("trak", {}) + "x"), 400},
      {"boxes nested eight deep", nested(8), 200},
      {"boxes nested ten thousand deep", nested(10'000), 400},
      {"ten thousand tiny boxes", tiny, 200},
      {"two indices", type + index + index, 400},
      {"no file type first", index + type, 400},
  };
  for (const auto& [layout, bytes, status] : cases)
    EXPECT_EQ(Fetch(ada, "POST /Attachments", bytes, "video/mp4").status, status) << layout;
  EXPECT_EQ(Get(ada, "GET /Systems/Configuration")["MapSource"], 2) << "the server is still there";
}

TEST_F(UploadTest, OtherRequestsAreAnsweredWhilePicturesAreDecoded) {
  // Each takes a second or more to decode here, and about as many pixels as may be decoded at once.
  QImage large(5'600, 5'600, QImage::Format_RGB32);
  large.fill(Qt::darkCyan);
  const QByteArray png = Picture("PNG", large);
  QNetworkRequest upload{QUrl(backend.origin + "/v1/Attachments")};
  upload.setRawHeader("Authorization", "Bearer " + ada.token.toLatin1());
  upload.setRawHeader("Content-Type", "image/jpeg");
  QList<QNetworkReply*> uploads;
  // Posted directly, without waiting for a reply, so that both uploads are under way at the same
  // time.
  for (int count = 0; count < 2; ++count) uploads << network.post(upload, png);
  // The server answers on this thread, which is held up as long as it is.
  qint64 longestPause = 0;
  QElapsedTimer clock;
  clock.start();
  // After a minute the loop gives up; a reply that is unfinished then has no status, reads as 0
  // and fails the check below.
  while (!std::ranges::all_of(uploads, &QNetworkReply::isFinished) && clock.elapsed() < 60'000) {
    const qint64 before = clock.elapsed();
    // Runs the event loop for about 10 ms. Whatever a round takes beyond that is time in which the
    // thread was busy with one thing, so decoding on this thread would show as a pause of a
    // second.
    QTest::qWait(10);
    longestPause = std::max(longestPause, clock.elapsed() - before);
  }
  EXPECT_LT(longestPause, 800) << "milliseconds without an answer to anyone";
  for (QNetworkReply* reply : uploads) {
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << reply->readAll().constData();
    reply->deleteLater();
  }
}
