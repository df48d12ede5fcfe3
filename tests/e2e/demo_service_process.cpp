/*
 * Launches the demo service as a child process and takes its base address from the first line it
 * prints. start() has to succeed before url() gives usable addresses. stop() ends the process and
 * collects the rest of its output; calling it again is harmless, and the destructor relies on
 * that.
 */
#include "demo_service_process.h"

#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

namespace {

// Generous: the service starts in about a second under the sanitizers on a busy machine.
constexpr int startTimeoutMs = 30'000;

} // namespace

QStringList DemoServiceProcess::deterministicArguments() {
    return {u"--seed"_s, u"7"_s, u"--start-time"_s, QString::fromLatin1(startTime),
            u"--frozen-clock"_s};
}

DemoServiceProcess::DemoServiceProcess(QStringList arguments, QProcessEnvironment environment)
    : m_arguments(std::move(arguments)) {
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(QStringLiteral(ZOLVEK_DEMO_SERVICE_PATH));
    m_process.setArguments(m_arguments);
}

DemoServiceProcess::~DemoServiceProcess() {
    stop();
}

bool DemoServiceProcess::start(QString* error) {
    m_process.start();
    if (!m_process.waitForStarted(startTimeoutMs)) {
        *error = u"the service did not start: %1"_s.arg(m_process.errorString());
        return false;
    }
    // One deadline covers the whole loop, so output arriving in pieces without a line end cannot
    // extend the wait.
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || deadline.hasExpired() ||
            !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            // The service may have written its line just before exiting, so a complete buffered
            // line still counts.
            if (m_process.canReadLine())
                break;
            // Comes before the message is built, because stop() is what fills m_stderr.
            stop();
            *error = u"no base address from the service; it wrote: %1"_s.arg(
                QString::fromLocal8Bit(m_stderr));
            return false;
        }
    }
    const QByteArray line = m_process.readLine();
    // readLine() takes the line out of the process buffer, so it is kept here for
    // standardOutput().
    m_stdout += line;
    m_baseUrl = QUrl(QString::fromUtf8(line.trimmed()));
    if (!m_baseUrl.isValid() || m_baseUrl.scheme() != u"http"_s) {
        stop();
        *error = u"the first line is not an address: %1"_s.arg(QString::fromUtf8(line));
        return false;
    }
    return true;
}

int DemoServiceProcess::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(startTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    m_stdout += m_process.readAllStandardOutput();
    m_stderr += m_process.readAllStandardError();
    // A process ended by kill() did not exit normally and gives -1.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QUrl DemoServiceProcess::url(const QString& pathAndQuery) const {
    return m_baseUrl.resolved(QUrl(pathAndQuery));
}
