#include "core/settings/service_settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestServiceSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    [[nodiscard]] QString writeConfig(const QMap<QString, QString>& values) const {
        const QString path = m_dir.filePath(u"service.conf"_s);
        QFile::remove(path);
        QSettings file(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            file.setValue(it.key(), it.value());
        file.sync();
        return path;
    }

    static std::function<QString(const char*)> env(QMap<QByteArray, QString> values) {
        return [values](const char* name) { return values.value(QByteArray(name)); };
    }

private Q_SLOTS:
    void baseUrlRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("origin"); // empty: refused

        QTest::addRow("https") << u"https://rates.example.com"_s << u"https://rates.example.com"_s;
        QTest::addRow("https with slash and port")
            << u"https://rates.example.com:8443/"_s << u"https://rates.example.com:8443"_s;
        QTest::addRow("upper-case scheme")
            << u"HTTPS://rates.example.com"_s << u"https://rates.example.com"_s;
        QTest::addRow("http loopback v4")
            << u"http://127.0.0.1:8080"_s << u"http://127.0.0.1:8080"_s;
        QTest::addRow("http loopback 127/8") << u"http://127.1.2.3"_s << u"http://127.1.2.3"_s;
        QTest::addRow("http localhost") << u"http://localhost:9"_s << u"http://localhost:9"_s;
        QTest::addRow("http loopback v6") << u"http://[::1]:8080"_s << u"http://[::1]:8080"_s;
        QTest::addRow("http remote") << u"http://rates.example.com"_s << QString();
        QTest::addRow("http private address") << u"http://192.168.1.10"_s << QString();
        QTest::addRow("no scheme") << u"rates.example.com"_s << QString();
        QTest::addRow("other scheme") << u"ftp://rates.example.com"_s << QString();
        QTest::addRow("path present") << u"https://rates.example.com/api"_s << QString();
        QTest::addRow("query present") << u"https://rates.example.com/?a=1"_s << QString();
        QTest::addRow("user info") << u"https://me:secret@rates.example.com"_s << QString();
        QTest::addRow("empty") << QString() << QString();
    }

    void baseUrlRule() {
        QFETCH(QString, text);
        QFETCH(QString, origin);
        const auto result = ServiceSettings::validateBaseUrl(text);
        if (origin.isEmpty()) {
            QVERIFY(!result.origin);
            QVERIFY(!result.problem.isEmpty());
        } else {
            QVERIFY2(result.origin, qPrintable(result.problem));
            QCOMPARE(result.origin->toString(), origin);
        }
    }

    void environmentComesBeforeTheFile() {
        const QString path = writeConfig({{u"api/base_url"_s, u"https://file.example.com"_s},
                                          {u"api/token"_s, u"file-token"_s},
                                          {u"contact/email"_s, u"file@example.com"_s},
                                          {u"contact/website"_s, u"file.example.com"_s}});
        const auto fromFile = ServiceSettings::load(path, env({}));
        QCOMPARE(fromFile.baseUrl->toString(), u"https://file.example.com"_s);
        QCOMPARE(fromFile.token, u"file-token"_s);
        QCOMPARE(fromFile.contactEmail, u"file@example.com"_s);
        QCOMPARE(fromFile.contactWebsite, u"file.example.com"_s);

        const auto fromEnv =
            ServiceSettings::load(path, env({{"ZOLVEK_API_BASE_URL", u"https://env.example.com"_s},
                                             {"ZOLVEK_API_TOKEN", u"env-token"_s},
                                             {"ZOLVEK_CONTACT_EMAIL", u"env@example.com"_s},
                                             {"ZOLVEK_CONTACT_WEBSITE", u"env.example.com"_s}}));
        QCOMPARE(fromEnv.baseUrl->toString(), u"https://env.example.com"_s);
        QCOMPARE(fromEnv.token, u"env-token"_s);
        QCOMPARE(fromEnv.contactEmail, u"env@example.com"_s);
        QCOMPARE(fromEnv.contactWebsite, u"env.example.com"_s);
    }

    void missingValuesGiveAProblemAndContactDefaults() {
        const auto settings = ServiceSettings::load(m_dir.filePath(u"absent.conf"_s), env({}));
        QVERIFY(!settings.baseUrl);
        QVERIFY(settings.baseUrlProblem.contains(u"ZOLVEK_API_BASE_URL"_s));
        QVERIFY(settings.baseUrlProblem.contains(u"absent.conf"_s));
        QVERIFY(!settings.contactEmail.isEmpty());
        QVERIFY(!settings.contactWebsite.isEmpty());
    }

    void theTokenNeverAppearsInTheProblemText() {
        const QString token = u"eyJhbGciOiJIUzI1NiJ9.c2VjcmV0.sig"_s;
        for (const QString& address :
             {u"http://evil.example.com/?t=%1"_s.arg(token),
              u"https://user:%1@rates.example.com"_s.arg(token), u"http://%1"_s.arg(token)}) {
            const auto settings = ServiceSettings::load(
                m_dir.filePath(u"absent.conf"_s),
                env({{"ZOLVEK_API_BASE_URL", address}, {"ZOLVEK_API_TOKEN", token}}));
            QVERIFY(!settings.baseUrl);
            QVERIFY2(!settings.baseUrlProblem.contains(token), qPrintable(settings.baseUrlProblem));
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceSettings)
#include "tst_service_settings.moc"
