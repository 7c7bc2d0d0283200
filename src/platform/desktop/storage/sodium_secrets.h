#pragma once

#include <QByteArray>

#include "platform/secrets.h"

/// Seals with libsodium, under a random key that is made on first use and kept in a file only the user can read.
class SodiumSecrets : public ISecrets {
 public:
  explicit SodiumSecrets(const QString& keyPath);
  ~SodiumSecrets() override;

  QString Seal(const QString& secret) const override;
  std::optional<QString> Open(const QString& sealed) const override;

 private:
  QByteArray key;
};
