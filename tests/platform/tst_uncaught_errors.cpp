/*
 * Checks that exceptions which escape detached coroutines and timer callbacks end up in the log
 * file. Each case provokes an error through UncaughtErrors and reads the file back, so
 * initTestCase has to set HOME, start the log service and install the handler before a case runs.
 * The cases share one log that is not emptied in between, so each looks for a message text of its
 * own.
 */
#include "platform/uncaught_errors.h"
#include "utils/log_service.h"

#include <QCoro/QCoroTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QCoro::Task<int> throwsAfterAPause() {
    QTimer timer;
    timer.start(10ms);
    co_await timer;
    throw std::runtime_error("late failure");
}

// The task writes through a reference after its pause, so the flag has to outlive it.
QCoro::Task<> finishesAfterAPause(bool& done) {
    QTimer timer;
    timer.start(10ms);
    co_await timer;
    done = true;
}

QString readLog() {
    QFile file(LogService::logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestUncaughtErrors : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase() {
        qputenv("HOME", m_home.path().toLocal8Bit());
        QVERIFY(LogService::initialize());
        UncaughtErrors::installLogHandler();
    }

    void detachedTaskErrorIsLoggedAndTheLoopGoesOn() {
        UncaughtErrors::runDetached(throwsAfterAPause());
        bool later = false;
        UncaughtErrors::runDetached(finishesAfterAPause(later));
        QTRY_VERIFY(readLog().contains(u"[ERROR] ERROR: Uncaught Platform Error\n"
                                       "Error details: late failure\nStack trace:\n"_s));
        QTRY_VERIFY(later);
    }

    void guardedCallbackErrorIsLogged() {
        QTimer::singleShot(0, this, UncaughtErrors::guarded([] {
                               throw std::invalid_argument("Invalid currency symbol: XYZ");
                           }));
        QTRY_VERIFY(readLog().contains(u"Error details: Invalid currency symbol: XYZ"_s));
    }

    void nonStandardExceptionIsStillReported() {
        // The guarded call throws and returns at once, so the log is read without polling.
        UncaughtErrors::guarded([] { throw 42; })();
        QVERIFY(readLog().contains(u"Error details: unknown exception"_s));
    }
};

QTEST_GUILESS_MAIN(TestUncaughtErrors)
#include "tst_uncaught_errors.moc"
