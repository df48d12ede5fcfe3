#pragma once

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace test_support {

// The self-signed certificate of tests/data/tls for a TLS LoopbackServer; empty when the files
// cannot be read.
inline QSslConfiguration loopbackTls() {
    const QString dir = QStringLiteral(ZOLVEK_TEST_DATA_DIR "/tls/");
    QFile keyFile(dir + QStringLiteral("loopback_key.pem"));
    if (!keyFile.open(QIODevice::ReadOnly))
        return {};
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(
        QSslCertificate::fromPath(dir + QStringLiteral("loopback_cert.pem")));
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace test_support
