/*
 * Makes ids, tokens and codes, and hashes secrets, with libsodium behind everything but the ids.
 * Digest takes no salt, so equal secrets give equal digests; HashPassword salts, so its result can
 * only be checked through PasswordMatches.
 */
#include "base/secrets.h"

#include <sodium.h>

#include <QUuid>
#include <stdexcept>

namespace {

// sodium_init may be called repeatedly and returns 1 once it is done, so every function that needs
// the library calls this first.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("Cannot start libsodium");
}

unsigned char* Bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }

}  // namespace

QString NewId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString NewToken() {
  StartSodium();
  QByteArray bytes(20, 0);
  randombytes_buf(bytes.data(), bytes.size());
  return bytes.toHex();
}

// randombytes_uniform draws 0 to 9 evenly, where a random byte modulo 10 would favour 0 to 5.
// Leading zeros stay, as the result is text.
QString RandomDigits(int count) {
  StartSodium();
  QString digits;
  while (digits.size() < count) digits += QString::number(randombytes_uniform(10));
  return digits;
}

QString Digest(const QString& secret) {
  StartSodium();
  QByteArray text = secret.toUtf8();
  QByteArray digest(crypto_generichash_BYTES, 0);
  crypto_generichash(Bytes(digest), digest.size(), Bytes(text), text.size(), nullptr, 0);
  return digest.toHex();
}

bool SameSecret(const QString& a, const QString& b) {
  const QByteArray first = Digest(a).toLatin1();
  // Both digests have the same length, whatever the lengths of `a` and `b`, as sodium_memcmp
  // needs.
  return sodium_memcmp(first.constData(), Digest(b).toLatin1().constData(), first.size()) == 0;
}

QString HashPassword(const QString& password, bool cheaply) {
  StartSodium();
  const QByteArray text = password.toUtf8();
  const auto passes = cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, text.constData(), text.size(), passes, memory) != 0) {
    throw std::runtime_error("Out of memory while hashing a password");
  }
  return hash;
}

bool PasswordMatches(const QString& hash, const QString& password) {
  StartSodium();
  const QByteArray text = password.toUtf8();
  // The hash carries its own salt and limits, so cheap and normal ones are verified alike. An
  // empty hash matches no password.
  return !hash.isEmpty() && crypto_pwhash_str_verify(qPrintable(hash), text.constData(), text.size()) == 0;
}
