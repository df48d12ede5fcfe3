/*
 * Checks the desktop entry that SessionAutostart produces, both as text and as a file on disk. The
 * Exec line is compared with an expected string, and the external desktop-file-validate program
 * judges the whole file. initTestCase points XDG_CONFIG_HOME at a temporary folder before the
 * tests run, so switching autostart on and off works there and not in the user's own settings. The
 * tests share that folder and the process environment, so one that changes the variable puts it
 * back.
 */
#include "platform/session_autostart.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// desktop-file-validate's verdict: empty when the entry is valid.
QString validate(const QString& path) {
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(u"desktop-file-validate"_s, {path});
    // Also false when the validator could not be started, so a machine without it gets a failing
    // test and not an empty verdict.
    if (!validator.waitForFinished(30'000))
        return u"desktop-file-validate did not finish"_s;
    const QString output = QString::fromUtf8(validator.readAll()).trimmed();
    return validator.exitCode() == 0 && !output.contains(u"error"_s) ? QString() : output;
}

// The first Exec line without its five-character key, or an empty string when there is none.
QString execLine(const QByteArray& entry) {
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return {};
}

} // namespace

class TestSessionAutostart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    void theEntryStartsTheProgramHidden_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::addRow("on the search path") << u"zolvek"_s << u"zolvek --hidden"_s;
        QTest::addRow("a plain path")
            << u"/opt/zolvek/bin/zolvek"_s << u"/opt/zolvek/bin/zolvek --hidden"_s;
        QTest::addRow("a space") << u"/home/ana/my apps/zolvek"_s
                                 << u"\"/home/ana/my apps/zolvek\" --hidden"_s;
        // Two layers of escaping add up. Quoting puts one backslash before each special character,
        // then the entry's string rules double every backslash: a dollar ends up behind two
        // backslashes, and a backslash becomes four. Percent starts a field code in Exec, so it is
        // doubled instead.
        QTest::addRow("quote, dollar, backtick, backslash and percent")
            << u"/tmp/a\"b$c`d\\e%f/zolvek"_s
            << u"\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f/zolvek\" --hidden"_s;
    }
    void theEntryStartsTheProgramHidden() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        const QByteArray entry = SessionAutostart::entry(program);
        QCOMPARE(execLine(entry), exec);
        // Kept out of the autostart folder, where switchesOnAndOff expects no entry at its start.
        const QString path = m_config.filePath(u"validate/app.zolvek.Zolvek.desktop"_s);
        QVERIFY(QDir().mkpath(m_config.filePath(u"validate"_s)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry);
        file.close();
        const QString verdict = validate(path);
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }

    void switchesOnAndOff() {
        const QString path = m_config.filePath(u"autostart/app.zolvek.Zolvek.desktop"_s);
        QCOMPARE(SessionAutostart::path(), path);
        QVERIFY(!SessionAutostart::isEnabled());
        QVERIFY(SessionAutostart::setEnabled(true));
        QVERIFY(SessionAutostart::isEnabled());
        QVERIFY(validate(path).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // This test is not on the search path as "zolvek": it is started by its full path.
        QCOMPARE(execLine(file.readAll()),
                 QCoreApplication::applicationFilePath() + u" --hidden"_s);
        QVERIFY(SessionAutostart::setEnabled(false));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!SessionAutostart::isEnabled());
        QVERIFY(SessionAutostart::setEnabled(false)); // nothing to remove: done
    }

    void aFailureSaysWhy() {
        // A file where the autostart folder should be.
        QTemporaryDir other;
        qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
        QFile blocker(other.filePath(u"autostart"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString problem;
        QVERIFY(!SessionAutostart::setEnabled(true, &problem));
        QVERIFY(problem.contains(u"autostart"_s));
        // The folder in other is deleted on return, so the variable must not keep naming it.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestSessionAutostart)
#include "tst_session_autostart.moc"
