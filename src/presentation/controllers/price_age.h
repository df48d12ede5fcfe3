#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>

// The line that says how old the prices on a page are: "Updated 14:05", and once the answer is
// older than `oldAfter` also how long ago that was ("3 minutes ago"), marked old; while a new
// answer is awaited it says so too. After a failed try that left nothing on the page, it says
// when that try failed instead. It follows the clock by itself, waking only when its text
// would change, and the language.
class PriceAge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page controllers")

    // Empty before the first answer unless an answer is awaited.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // The same in whole phrases, for a screen reader.
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY changed)
    Q_PROPERTY(bool old READ isOld NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;
    // The clock of the pages outside tests: now, in UTC.
    [[nodiscard]] static QDateTime systemClock() { return QDateTime::currentDateTimeUtc(); }

    PriceAge(Clock clock, std::chrono::milliseconds oldAfter, QObject* parent = nullptr);

    // The time of the last answer handled. One kept from an earlier run is old however recent:
    // the service could not be reached to confirm it.
    void setAnsweredAt(const QDateTime& answeredAt, bool fromEarlierRun = false);
    void setUpdating(bool updating);
    // The last try failed at that time and the page shows no prices: the line says so until the
    // next answer. An invalid time clears it.
    void setFailedAt(const QDateTime& failedAt);
    // Reads the clock again; its timer and the language call this.
    void update();

    [[nodiscard]] QString text() const;
    [[nodiscard]] QString accessibleText() const { return m_parts.join(u". "); }
    [[nodiscard]] bool isOld() const { return m_old; }
    [[nodiscard]] bool isUpdating() const { return m_updating; }

Q_SIGNALS:
    void changed();

private:
    Clock m_clock;
    std::chrono::milliseconds m_oldAfter;
    QDateTime m_answeredAt;
    QDateTime m_failedAt;
    bool m_fromEarlierRun = false;
    bool m_updating = false;
    QStringList m_parts;
    bool m_old = false;
    QTimer m_nextChange;
};
