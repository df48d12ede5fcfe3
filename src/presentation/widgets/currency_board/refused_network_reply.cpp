/*
 * Stands in for a network answer that failed before anything was sent: the constructor sets the
 * whole failed state, and the signals follow from the event loop.
 */
#include "presentation/widgets/currency_board/refused_network_reply.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

RefusedNetworkReply::RefusedNetworkReply(QNetworkAccessManager::Operation operation,
                                         const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent) {
    setRequest(request);
    setUrl(request.url());
    setOperation(operation);
    open(QIODevice::ReadOnly);
    setError(ProtocolUnknownError, u"Only http and https addresses are loaded"_s);
    setFinished(true);
    // Callers connect after the reply is returned, as with any other reply.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The error goes out before finished(), the order in which Qt's own replies report a
            // failure.
            Q_EMIT errorOccurred(ProtocolUnknownError);
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
}

qint64 RefusedNetworkReply::readData(char*, qint64) {
    return -1;
}
