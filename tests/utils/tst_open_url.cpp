// Utils::openUrl hands only "https" and "mailto" addresses to the desktop; everything else, and
// a refusal, reaches the uncaught-error hook and nothing is opened. UrlLauncher, the desktop's
// handler in the program, runs the real xdg-open, or asks the platform when there is none, and
// a notice and the log say when no program could open an address.

#include "l10n/l10n.h"
#include "platform/snack_bar.h"
#include "platform/uncaught_errors.h"
#include "platform/url_launcher.h"
#include "support/test_log.h"
#include "utils/utils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

class TestOpenUrl : public QObject {
    Q_OBJECT

    // A desktop where nothing opens addresses: no browser by name, no desktop environment to
    // ask, no display, empty XDG folders; PATH holds only the given folders.
    void bareDesktop(const QStringList& path) {
        qputenv("PATH", QFile::encodeName(path.join(u':')));
        for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "DISPLAY", "WAYLAND_DISPLAY",
                                 "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS"})
            qunsetenv(name);
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
            const QString dir = m_desktop->filePath(QString::fromLatin1(name));
            QDir().mkpath(dir);
            qputenv(name, QFile::encodeName(dir));
        }
    }

    // The log's entries that name the address.
    [[nodiscard]] QStringList logEntriesNaming(const QString& address) const {
        return m_log->entries().filter(address);
    }

private Q_SLOTS:
    void initTestCase() {
        m_log = std::make_unique<TestLog>();
        m_systemPath = qgetenv("PATH");
        m_xdgOpen = QStandardPaths::findExecutable(u"xdg-open"_s);
    }

    void init() {
        m_desktop = std::make_unique<QTemporaryDir>();
        m_log->clear();
        SnackBar::instance().finished();
        m_recorder.opened.clear();
        m_errors.clear();
        UncaughtErrors::setHandler([this](const QString& error, const std::optional<QString>&) {
            m_errors.append(error);
        });
        for (const auto& scheme : {u"https"_s, u"mailto"_s, u"http"_s, u"file"_s, u"ftp"_s})
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
    }

    void cleanup() {
        qputenv("PATH", m_systemPath);
        L10n::instance().setLanguage(u"en"_s);
        for (const auto& scheme : {u"https"_s, u"mailto"_s, u"http"_s, u"file"_s, u"ftp"_s})
            QDesktopServices::unsetUrlHandler(scheme);
        UncaughtErrors::setHandler({});
    }

    void onlyHttpsAndMailtoReachTheDesktop_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: nothing may be opened

        QTest::addRow("https") << u"https://zolvek.app"_s << u"https://zolvek.app"_s;
        QTest::addRow("https with path")
            << u"https://zolvek.app/about?x=1"_s << u"https://zolvek.app/about?x=1"_s;
        QTest::addRow("upper-case scheme") << u"HTTPS://zolvek.app"_s << u"https://zolvek.app"_s;
        QTest::addRow("mailto") << u"mailto:support@zolvek.app"_s << u"mailto:support@zolvek.app"_s;

        QTest::addRow("plain http") << u"http://zolvek.app"_s << QString();
        QTest::addRow("file") << u"file:///etc/passwd"_s << QString();
        QTest::addRow("ftp") << u"ftp://zolvek.app"_s << QString();
        QTest::addRow("javascript") << u"javascript:alert(1)"_s << QString();
        QTest::addRow("https without host") << u"https://"_s << QString();
        QTest::addRow("https without host, path only") << u"https:zolvek.app"_s << QString();
        QTest::addRow("mailto without address") << u"mailto:"_s << QString();
        QTest::addRow("mailto with a host") << u"mailto://zolvek.app"_s << QString();
        QTest::addRow("relative") << u"zolvek.app"_s << QString();
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("space in host") << u"https://zol vek.app"_s << QString();
        QTest::addRow("bad percent escape") << u"https://zolvek.app/%zz"_s << QString();
    }

    void onlyHttpsAndMailtoReachTheDesktop() {
        QFETCH(QString, address);
        QFETCH(QString, opened);

        const bool handedOver = Utils::openUrl(address);

        QCOMPARE(handedOver, !opened.isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(m_recorder.opened.isEmpty());
            QCOMPARE(m_errors.size(), 1);
        } else {
            QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl(opened)});
            QVERIFY(m_errors.isEmpty());
        }
    }

    void aRefusalByTheDesktopReachesTheErrorHook() {
        if (QGuiApplication::platformName() != u"offscreen"_s)
            QSKIP("Only the offscreen platform is sure to refuse every address");
        // No handler for https: the offscreen platform has no desktop to ask and refuses.
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"openUrl"_s));

        QVERIFY(!Utils::openUrl(u"https://zolvek.app"_s));
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().contains(u"https://zolvek.app"_s));
    }

    // Without xdg-open, the launcher hands the address back to Qt, which finds no browser by
    // name (or, offscreen, has no desktop at all): a notice in the language shown, the address
    // in the log.
    void withNothingToOpenItANoticeSaysSo_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("notice");

        QTest::addRow("English, a letter's link")
            << u"en"_s << u"https://zolvek.app/news"_s
            << u"No program could open \u2068https://zolvek.app/news\u2069"_s;
        QTest::addRow("Persian, the contact address")
            << u"fa"_s << u"mailto:support@zolvek.app"_s
            << u"هیچ برنامه‌ای نتوانست \u2068mailto:support@zolvek.app\u2069 را باز کند"_s;
        QTest::addRow("German") << u"de"_s << u"https://zolvek.app"_s
                                << u"Kein Programm konnte \u2068https://zolvek.app\u2069 öffnen"_s;
    }

    void withNothingToOpenItANoticeSaysSo() {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(QString, notice);
        L10n::instance().setLanguage(language);
        bareDesktop({m_desktop->path()});
        QVERIFY(QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty());
        UrlLauncher launcher;
        launcher.install();
        QSignalSpy notOpened(&launcher, &UrlLauncher::notOpened);
        if (QGuiApplication::platformName() == u"offscreen"_s)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"openUrl"_s));

        Utils::openUrl(address);

        QCOMPARE(notOpened.size(), 1);
        QVERIFY(SnackBar::instance().showing());
        QCOMPARE(SnackBar::instance().message(), notice);
        QCOMPARE(logEntriesNaming(address).size(), 1);
        QVERIFY(logEntriesNaming(address).first().contains(u"[ERROR]"_s));
        QVERIFY(m_errors.isEmpty()); // told through the notice, not an uncaught error
    }

    // The real xdg-open on a desktop with no program for the address exits with a failure: the
    // notice and the log say so. With a browser it runs that and exits 0: nothing is said.
    void xdgOpenTellsWhetherAProgramTookTheAddress() {
        if (m_xdgOpen.isEmpty())
            QSKIP("xdg-open is not installed (Debian package xdg-utils)");
        const QString address = u"https://zolvek.app/letter?id=7"_s;
        // The opener and the shell tools it runs; no browser is on this PATH, and the browser
        // it is told of does not exist.
        bareDesktop({QFileInfo(m_xdgOpen).absolutePath(), u"/usr/bin"_s, u"/bin"_s});
        qputenv("BROWSER", QFile::encodeName(m_desktop->filePath(u"no-browser"_s)));
        UrlLauncher launcher;
        launcher.install();
        QSignalSpy opened(&launcher, &UrlLauncher::opened);
        QSignalSpy notOpened(&launcher, &UrlLauncher::notOpened);

        QVERIFY(Utils::openUrl(address)); // handed over; the answer comes later
        QTRY_COMPARE(notOpened.size(), 1);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(SnackBar::instance().message(),
                 u"No program could open \u2068"_s + address + u"\u2069"_s);
        const QStringList entries = logEntriesNaming(address);
        QCOMPARE(entries.size(), 1);
        QVERIFY2(entries.first().contains(u"xdg-open exited with status"_s),
                 qPrintable(entries.first()));

        // A browser: a program that writes down what it was given.
        SnackBar::instance().finished();
        m_log->clear();
        const QString given = m_desktop->filePath(u"given.txt"_s);
        const QString browser = m_desktop->filePath(u"browser"_s);
        QFile script(browser);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(given) + "'\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("BROWSER", QFile::encodeName(browser));

        QVERIFY(Utils::openUrl(address));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(notOpened.size(), 1);
        QFile written(given);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), address);
        QVERIFY(!SnackBar::instance().showing());
        QVERIFY(logEntriesNaming(address).isEmpty());
    }

private:
    UrlRecorder m_recorder;
    QStringList m_errors;
    std::unique_ptr<TestLog> m_log;
    std::unique_ptr<QTemporaryDir> m_desktop;
    QByteArray m_systemPath;
    QString m_xdgOpen;
};

QTEST_MAIN(TestOpenUrl)
#include "tst_open_url.moc"
