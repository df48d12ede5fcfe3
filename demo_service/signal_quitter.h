#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop on SIGINT and SIGTERM, so that the service stops cleanly when the run
// script or a test stops it. The handler only writes to a pipe; the loop does the rest.
class SignalQuitter : public QObject {
    Q_OBJECT

public:
    explicit SignalQuitter(QObject* parent = nullptr);
    ~SignalQuitter() override;

private:
    static void onSignal(int signal);

    QSocketNotifier* m_notifier = nullptr;
};
