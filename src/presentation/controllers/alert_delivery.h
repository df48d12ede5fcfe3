#pragma once

#include "data/alerts/alert_judge.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>
#include <memory>

class AlertBook;
class CurrencyBoardPageController;
class DesktopNotifications;

// Tells the person of every alert that fires: a desktop notification (one per rule, a later
// firing replacing it), whose action raises the window on the row's page; with no notification
// server, a notice in the window. A screen reader hears a firing while the window is shown.
class AlertDelivery : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::shared_ptr<AlertBook> book;
        std::shared_ptr<DesktopNotifications> notifications;
        // The board, for the rows' names and to open a row's page; may give none.
        std::function<CurrencyBoardPageController*()> board;
        QPointer<QWindow> window;
    };

    explicit AlertDelivery(Dependencies dependencies, QObject* parent = nullptr);
    ~AlertDelivery() override;

    // Delivers one firing; completes once it has been shown one way or the other.
    QCoro::Task<> deliver(AlertFiring firing);
    // The person chose the notification of this rule: the window comes up on the rule's row.
    void openRule(const QString& ruleId);

private:
    void showNotice(const QString& text);
    void showNextNotice();

    Dependencies m_dependencies;
    // Notices wait for the one showing: the window shows one at a time.
    QList<QString> m_pendingNotices;
};
