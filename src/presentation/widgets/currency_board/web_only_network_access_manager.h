#pragma once

#include <QNetworkAccessManager>

// A network access manager that makes http and https requests only and never follows a
// redirect to a less safe address; any other scheme gets a RefusedNetworkReply.
class WebOnlyNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};
