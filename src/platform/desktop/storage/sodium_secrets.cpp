/*
 * Seals short texts with one secret key, which the constructor reads or makes and the destructor
 * wipes from memory. A sealed text is the Base64 form of nonce, authentication tag and ciphertext,
 * in that order. `Open` splits it by the same sizes that `Seal` used, so both must change
 * together.
 */
#include "platform/desktop/storage/sodium_secrets.h"

#include <sodium.h>

#include "engine/base/log.h"
#include "platform/files.h"

namespace {

constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Bytes(const QByteArray& bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

}  // namespace

SodiumSecrets::SodiumSecrets(const QString& keyPath) : key(Files::Read(keyPath).value_or(QByteArray())) {
  if (sodium_init() < 0) Fail("libsodium cannot start");
  // A key of any other length, also that of an unreadable file, is replaced, and what the old one
  // sealed no longer opens.
  if (key.size() == crypto_secretbox_KEYBYTES) return;
  key.resize(crypto_secretbox_KEYBYTES);
  crypto_secretbox_keygen(Bytes(key));
  Files::Write(keyPath, key);
}

SodiumSecrets::~SodiumSecrets() { sodium_memzero(key.data(), key.size()); }

QString SodiumSecrets::Seal(const QString& secret) const {
  const QByteArray plain = secret.toUtf8();
  QByteArray box(OVERHEAD + plain.size(), '\0');
  unsigned char* nonce = Bytes(box);
  // Each call needs a fresh nonce, since repeating one under the same key would expose the texts.
  randombytes_buf(nonce, NONCE_SIZE);
  crypto_secretbox_easy(nonce + NONCE_SIZE, Bytes(plain), plain.size(), nonce, Bytes(key));
  return QString::fromLatin1(box.toBase64());
}

std::optional<QString> SodiumSecrets::Open(const QString& sealed) const {
  const QByteArray box = QByteArray::fromBase64(sealed.toLatin1());
  // Keeps the size below from going negative; exactly `OVERHEAD` bytes hold an empty text.
  if (box.size() < OVERHEAD) return std::nullopt;
  QByteArray plain(box.size() - OVERHEAD, '\0');
  const unsigned char* nonce = Bytes(box);
  if (crypto_secretbox_open_easy(Bytes(plain), nonce + NONCE_SIZE, box.size() - NONCE_SIZE, nonce, Bytes(key)) != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(plain);
}
