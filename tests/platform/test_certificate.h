#pragma once

#include <QSslConfiguration>
#include <QSslKey>

/// A certificate for 127.0.0.1 that its own key signed, for tests of TLS alone: the key is public and secures nothing.
inline constexpr char TEST_CERTIFICATE[] = R"(
-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUCq/ugPaj2iLsBTuXtaa+sejeUcIwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIzMDA5MzYxNFoYDzIxMjYxMjA2
MDkzNjE0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASVEQ22Qxei7GTZS054wxrQn5gu0lwjN0LyMS5XicLNJe8J6nRpT+Bx
hvLVwylA+ya6IUdugq6zNOMoFGDR3+owo2QwYjAdBgNVHQ4EFgQUbwDfBZsCDkAV
QVuGK14CCdMgm78wHwYDVR0jBBgwFoAUbwDfBZsCDkAVQVuGK14CCdMgm78wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCn/lT3RTuwORaPQFe4nU0ISdJQdSnVhAKF6uhT7Kt6NgIgW/lDRb99WhI7MW5c
vF14zfGFXEDK5nt7xqqKNuj40Oc=
-----END CERTIFICATE-----
)";
inline constexpr char TEST_KEY[] = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg5ckKjib+MOUp6Muu
qkx83hyTsTyVcgyBkPmgxpMt6MehRANCAASVEQ22Qxei7GTZS054wxrQn5gu0lwj
N0LyMS5XicLNJe8J6nRpT+BxhvLVwylA+ya6IUdugq6zNOMoFGDR3+ow
-----END PRIVATE KEY-----
)";

/// What a server needs to speak TLS with that certificate.
inline QSslConfiguration TestServerTls() {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(QSslCertificate(TEST_CERTIFICATE));
  tls.setPrivateKey(QSslKey(TEST_KEY, QSsl::Ec));
  return tls;
}

/// Makes clients trust the certificate while it lives.
class TrustTestCertificate {
 public:
  TrustTestCertificate() {
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(QSslCertificate(TEST_CERTIFICATE));
    QSslConfiguration::setDefaultConfiguration(trusting);
  }
  ~TrustTestCertificate() { QSslConfiguration::setDefaultConfiguration(before); }

 private:
  QSslConfiguration before = QSslConfiguration::defaultConfiguration();
};
