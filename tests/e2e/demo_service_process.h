#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

// zolvek-demo-service run as a child process for a test: started with the given arguments,
// its base address read from the first line of its output, stopped when the fixture goes.
class DemoServiceProcess {
public:
    // The arguments that make every answer reproducible: a seed, a fixed start, a frozen clock.
    static QStringList deterministicArguments();
    static constexpr auto startTime = "2025-07-03T14:00:00Z";

    explicit DemoServiceProcess(
        QStringList arguments,
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~DemoServiceProcess();

    DemoServiceProcess(const DemoServiceProcess&) = delete;
    DemoServiceProcess& operator=(const DemoServiceProcess&) = delete;

    // Starts the service and waits for its base address; false with *error when none comes.
    [[nodiscard]] bool start(QString* error);
    // Asks the service to stop (SIGTERM) and waits for it; returns its exit code.
    int stop();

    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }
    // The base address followed by path, which may carry a query ("/x?a=b").
    [[nodiscard]] QUrl url(const QString& pathAndQuery) const;

    // Everything the service wrote, once it has stopped.
    [[nodiscard]] QByteArray standardOutput() const { return m_stdout; }
    [[nodiscard]] QByteArray standardError() const { return m_stderr; }

private:
    QStringList m_arguments;
    QProcess m_process;
    QUrl m_baseUrl;
    QByteArray m_stdout;
    QByteArray m_stderr;
};
