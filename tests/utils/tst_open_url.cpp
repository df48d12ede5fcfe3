// Utils::openUrl hands only "https" and "mailto" addresses to the desktop; everything else, and
// a refusal, reaches the uncaught-error hook and nothing is opened.

#include "platform/uncaught_errors.h"
#include "utils/utils.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>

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

private Q_SLOTS:
    void init() {
        m_recorder.opened.clear();
        m_errors.clear();
        UncaughtErrors::setHandler([this](const QString& error, const std::optional<QString>&) {
            m_errors.append(error);
        });
        for (const auto& scheme : {u"https"_s, u"mailto"_s, u"http"_s, u"file"_s, u"ftp"_s})
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
    }

    void cleanup() {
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

private:
    UrlRecorder m_recorder;
    QStringList m_errors;
};

QTEST_MAIN(TestOpenUrl)
#include "tst_open_url.moc"
