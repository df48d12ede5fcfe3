// The network image cache against a server on 127.0.0.1: web answers are kept on disk and
// served from there, every other scheme is refused without a request, a redirect never leads
// off the web; and the address rules the board's images and letter links follow.

#include "presentation/widgets/currency_board/network_image_cache.h"
#include "presentation/widgets/currency_board/web_links.h"
#include "support/loopback_server.h"

#include <QAbstractNetworkCache>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs a GET to its end and returns the reply.
std::unique_ptr<QNetworkReply> get(QNetworkAccessManager& manager, const QUrl& url) {
    // The spy is attached before the event loop runs, so it sees the finished signal. The result
    // of the wait is dropped: a reply that is not done after 10 seconds comes back as it is, and
    // the caller finds out from its error and body.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    finished.wait(10'000);
    return reply;
}

} // namespace

class TestNetworkImageCache : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // QDesktopServices calls this slot by its name, given as the string "openUrl" when the
    // handlers are set. A renamed slot would still compile but record nothing.
    void openUrl(const QUrl& url) { m_opened.append(url.toString()); }

private Q_SLOTS:
    // Test mode moves the standard locations away from the user's own, so the default cache folder
    // named below is not the one real programs use.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each case and each data row, so each one starts with an empty folder and a
    // server that has no answers queued and no requests recorded.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_cache = std::make_unique<NetworkImageCache>(m_dir->path());
        m_manager.reset(m_cache->create(nullptr));
        m_server = std::make_unique<LoopbackServer>();
    }

    void defaultFolderIsImagesUnderTheCacheLocation() {
        // Worked out at run time, because the cache location depends on the platform, the
        // application name and test mode.
        const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/images"_s;
        QCOMPARE(NetworkImageCache::defaultDirectory(), expected);
        QCOMPARE(NetworkImageCache().directory(), expected);
    }

    void webAnswerIsKeptOnDiskAndServedFromThere() {
        LoopbackServer::Response picture = LoopbackServer::text(200, "PNG-BYTES", "image/png");
        // An hour of max-age lets the stored entry count as fresh, so the second fetch, made a
        // moment later, can be answered without asking the server again.
        picture.headers.append(std::pair<QByteArray, QByteArray>("Cache-Control", "max-age=3600"));
        m_server->enqueue(picture);

        const QUrl url = QUrl::fromEncoded(m_server->url("/icons/usd.png"));
        const auto first = get(*m_manager, url);
        QCOMPARE(first->error(), QNetworkReply::NoError);
        QCOMPARE(first->readAll(), QByteArray("PNG-BYTES"));
        QVERIFY(!first->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        // The entry is looked up under the same address that was requested, which is also how the
        // second manager finds it.
        QVERIFY(m_manager->cache()->metaData(url).isValid());
        QVERIFY(m_manager->cache()->cacheSize() > 0);

        // A new manager over the same folder, as after a restart: no request reaches the
        // server (it has no answer left to give).
        std::unique_ptr<QNetworkAccessManager> later(m_cache->create(nullptr));
        // Declared after its manager, so the reply is destroyed first when the case ends.
        const auto second = get(*later, url);
        QCOMPARE(second->error(), QNetworkReply::NoError);
        QCOMPARE(second->readAll(), QByteArray("PNG-BYTES"));
        QVERIFY(second->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool());
        // One request for two fetches: the count still stands at the first.
        QCOMPARE(m_server->requests().size(), 1);
    }

    void otherSchemesAreRefusedWithoutARequest_data() {
        // QNetworkAccessManager can serve file, qrc and data addresses by itself, so those rows
        // show that the refusal comes before its own handling. The last row has a web scheme but
        // no host, so the scheme alone is not enough to be let through.
        QTest::addColumn<QUrl>("url");
        QTest::addRow("file") << QUrl(u"file:///etc/hostname"_s);
        QTest::addRow("qrc") << QUrl(u"qrc:/Zolvek/ZolvekApp.qml"_s);
        QTest::addRow("data") << QUrl(u"data:image/png;base64,iVBORw0KGgo="_s);
        QTest::addRow("ftp") << QUrl(u"ftp://127.0.0.1/icon.png"_s);
        QTest::addRow("custom handler") << QUrl(u"zolvek-test://open"_s);
        QTest::addRow("http without host") << QUrl(u"http:///icon.png"_s);
    }
    void otherSchemesAreRefusedWithoutARequest() {
        QFETCH(QUrl, url);
        std::unique_ptr<QNetworkReply> reply(m_manager->get(QNetworkRequest(url)));
        // Both spies are attached after get() has returned. The refusal must therefore be
        // signalled later, from the event loop, as a network reply does; signals sent from inside
        // get() would be missed and the wait would time out.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QSignalSpy failed(reply.get(), &QNetworkReply::errorOccurred);
        QVERIFY(finished.wait(5'000));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
        QVERIFY(reply->readAll().isEmpty());
        QVERIFY(m_server->requests().isEmpty());
    }

    void redirectOffTheWebIsNotFollowed_data() {
        QTest::addColumn<QByteArray>("location");
        QTest::addRow("file") << QByteArray("file:///etc/hostname");
        QTest::addRow("qrc") << QByteArray("qrc:/Zolvek/ZolvekApp.qml");
        QTest::addRow("data") << QByteArray("data:text/plain,secret");
    }
    void redirectOffTheWebIsNotFollowed() {
        QFETCH(QByteArray, location);
        // The first request is an ordinary web one and is answered, so the refusal has to act on
        // the target of the 302. Were the data row followed, its text would turn up as the body.
        m_server->enqueue(LoopbackServer::redirect(302, location));
        const auto reply = get(*m_manager, QUrl::fromEncoded(m_server->url("/icons/moved.png")));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
    }

    void addressRules_data() {
        // The two rules are independent. With a fragment an address is web but not absolute, as an
        // absolute URI has none in the URI standard; file or javascript is absolute but not web;
        // http without a host is absolute only. The bad port is above 65535, which makes the whole
        // address invalid, so both rules say no.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("absolute");
        QTest::addRow("https") << u"https://cdn.example.com/a.png"_s << true << true;
        QTest::addRow("http") << u"http://127.0.0.1:8080/a.png"_s << true << true;
        QTest::addRow("spaces around") << u"  https://cdn.example.com/a.png \n"_s << true << true;
        QTest::addRow("upper-case scheme") << u"HTTPS://cdn.example.com/a.png"_s << true << true;
        QTest::addRow("fragment") << u"https://cdn.example.com/a.png#top"_s << true << false;
        QTest::addRow("no scheme") << u"cdn.example.com/a.png"_s << false << false;
        QTest::addRow("relative path") << u"/icons/a.png"_s << false << false;
        QTest::addRow("empty") << QString() << false << false;
        QTest::addRow("file") << u"file:///etc/passwd"_s << false << true;
        QTest::addRow("qrc") << u"qrc:/Zolvek/ZolvekApp.qml"_s << false << true;
        QTest::addRow("data") << u"data:image/png;base64,AAAA"_s << false << true;
        QTest::addRow("javascript") << u"javascript:alert(1)"_s << false << true;
        QTest::addRow("http without host") << u"http:///a.png"_s << false << true;
        QTest::addRow("bad port") << u"https://cdn.example.com:99999999/a.png"_s << false << false;
    }
    void addressRules() {
        QFETCH(QString, text);
        QFETCH(bool, web);
        QFETCH(bool, absolute);
        const WebLinks links;
        QCOMPARE(links.isWebAddress(text), web);
        QCOMPARE(links.isAbsoluteAddress(text), absolute);
    }

    void onlyWebLinksReachTheDesktop_data() {
        // An empty second column means that nothing may be opened.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addRow("https") << u"https://zolvek.test/news"_s << u"https://zolvek.test/news"_s;
        QTest::addRow("http, trimmed")
            << u" http://zolvek.test/a?b=1 "_s << u"http://zolvek.test/a?b=1"_s;
        QTest::addRow("mailto") << u"mailto:help@zolvek.test"_s << QString();
        QTest::addRow("javascript") << u"javascript:alert(1)"_s << QString();
        QTest::addRow("custom handler") << u"zolvek-test://run"_s << QString();
        QTest::addRow("ftp") << u"ftp://zolvek.test/file"_s << QString();
        QTest::addRow("no scheme") << u"zolvek.test/news"_s << QString();
        QTest::addRow("empty") << QString() << QString();
    }
    void onlyWebLinksReachTheDesktop() {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        // Handlers are set for the refused schemes too, so that a link let through by mistake is
        // recorded here and does not start a program on the desktop.
        const QStringList schemes = {u"http"_s,       u"https"_s,       u"mailto"_s,
                                     u"javascript"_s, u"zolvek-test"_s, u"ftp"_s};
        for (const auto& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
        m_opened.clear();

        const bool handedOver = WebLinks().openExternalLink(link);

        // Taken down before the comparisons, because a failing QCOMPARE returns from the function
        // at once and would leave the handlers pointing at this object.
        for (const auto& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        // The return value has to agree with what reached the slot: true with exactly one trimmed
        // address, false with none.
        QCOMPARE(handedOver, !opened.isEmpty());
        QCOMPARE(m_opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<NetworkImageCache> m_cache;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<LoopbackServer> m_server;
    QStringList m_opened;
};

QTEST_GUILESS_MAIN(TestNetworkImageCache)

#include "tst_network_image_cache.moc"
