#pragma once

#include <QNetworkReply>

// The answer to a request the image cache does not make: it fails at once with
// ProtocolUnknownError and carries no data.
class RefusedNetworkReply : public QNetworkReply {
    Q_OBJECT

public:
    RefusedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                        QObject* parent = nullptr);

    void abort() override {}
    [[nodiscard]] qint64 bytesAvailable() const override { return 0; }
    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
};
