#pragma once

// Debian's dunst as the desktop's notification server, started by a test on the private session
// bus the test runs on, and what it received, read back through dunstctl.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace test_support {

class DunstServer {
public:
    static constexpr auto serviceName = "org.freedesktop.Notifications";

    // Where dunst draws: in the X server the test has, or in one of its own (for a program that
    // runs offscreen, with no display at all).
    enum class Display { shared, ownXServer };

    DunstServer() = default;
    DunstServer(const DunstServer&) = delete;
    DunstServer& operator=(const DunstServer&) = delete;

    // Ends dunst itself: xvfb-run does not end its child when it is ended.
    ~DunstServer() {
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGTERM);
        m_process.waitForFinished(10'000);
    }

    // Starts it and waits until it serves on the bus; false, with the reason in error(), when it
    // does not.
    bool start(Display display) {
        using namespace Qt::StringLiterals;
        QFile rc(m_config.filePath(u"dunstrc"_s));
        if (!rc.open(QIODevice::WriteOnly))
            return fail(rc.errorString());
        rc.write("[global]\n    font = Monospace 8\n    history_length = 20\n");
        rc.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList arguments{u"-config"_s, rc.fileName()};
        if (display == Display::ownXServer)
            m_process.start(u"xvfb-run"_s,
                            QStringList{u"--auto-servernum"_s, u"dunst"_s} + arguments);
        else
            m_process.start(u"dunst"_s, arguments);
        if (!m_process.waitForStarted())
            return fail(m_process.errorString());
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        const QString name = QString::fromLatin1(serviceName);
        if (!QTest::qWaitFor([&] { return bus->isServiceRegistered(name).value(); }, 10'000))
            return fail(u"dunst did not take "_s + name + u" on the session bus"_s);
        m_pid = bus->servicePid(name);
        return true;
    }

    [[nodiscard]] QString error() const { return m_error; }

    // dunstctl's answer, trimmed, or what went wrong.
    static QString ctl(const QStringList& arguments) {
        using namespace Qt::StringLiterals;
        QProcess process;
        process.start(u"dunstctl"_s, arguments);
        if (!process.waitForFinished(10'000) || process.exitCode() != 0)
            return u"(dunstctl failed: %1)"_s.arg(
                QString::fromUtf8(process.readAllStandardError()));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // dunst's history as plain objects: {"summary": "…", "appname": "…", …}.
    static QList<QJsonObject> history() {
        using namespace Qt::StringLiterals;
        const QJsonDocument document = QJsonDocument::fromJson(ctl({u"history"_s}).toUtf8());
        QList<QJsonObject> result;
        const QJsonArray entries = document.object().value(u"data"_s).toArray().at(0).toArray();
        for (const QJsonValue entry : entries) {
            QJsonObject plain;
            const QJsonObject fields = entry.toObject();
            for (auto it = fields.begin(); it != fields.end(); ++it)
                plain.insert(it.key(), it.value().toObject().value(u"data"_s));
            result.append(plain);
        }
        return result;
    }

private:
    bool fail(const QString& reason) {
        m_error = reason;
        return false;
    }

    QTemporaryDir m_config;
    QProcess m_process;
    uint m_pid = 0;
    QString m_error;
};

} // namespace test_support
