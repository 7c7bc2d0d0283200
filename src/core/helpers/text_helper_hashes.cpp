/*
 * Encodes and hashes text by way of its UTF-8 bytes, so equal texts give equal results on every
 * platform. Both hash functions go through `HexHash`.
 */
#include <QCryptographicHash>
#include <QRandomGenerator>

#include "core/helpers/text_helper.h"

namespace {

QString HexHash(const QString& text, QCryptographicHash::Algorithm algorithm) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

}  // namespace

QString TextHelper::Base64Encode(const QString& plainText) {
  return QString::fromLatin1(plainText.toUtf8().toBase64());
}

std::optional<QString> TextHelper::Base64Decode(const QString& base64EncodedData) {
  const auto decoded =
      QByteArray::fromBase64Encoding(base64EncodedData.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
  // The length test also turns down text without its padding, such as "YQ" for "YQ==". An empty
  // text passes and decodes to an empty one.
  if (!decoded || base64EncodedData.size() % 4 != 0) return std::nullopt;
  return QString::fromUtf8(*decoded);
}

QString TextHelper::GetHashSHA256(const QString& input) { return HexHash(input, QCryptographicHash::Sha256); }

bool TextHelper::VerifyHashSHA256(const QString& input, const QString& hash) {
  // Ignoring case accepts hashes written with upper-case digits.
  return GetHashSHA256(input).compare(hash, Qt::CaseInsensitive) == 0;
}

QString TextHelper::CreateSalt(int size) {
  QByteArray salt(size, 0);
  // The system generator supplies the randomness, and each call contributes its low byte. Sixteen
  // bytes become 24 characters.
  for (char& byte : salt) byte = static_cast<char>(QRandomGenerator::system()->generate());
  return QString::fromLatin1(salt.toBase64());
}

QString SecurityHelper::Md5Sum(const QString& text) { return HexHash(text, QCryptographicHash::Md5); }
