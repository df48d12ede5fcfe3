// The command line of the zolvek program itself, run as a child process with nothing in its
// environment (no display, no platform plugin named): --help and --version answer and exit, an
// unknown option or argument is a usage error with status 2, and Qt's own options pass.

#include "startup/command_line.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one child process left behind. A default-constructed Run is also the answer for a child
// that could not be started or did not end in time.
struct Run {
    // -1 matches neither 0 nor 2, the statuses the table expects, so a run that gave no exit code
    // fails the status comparison.
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the child has ended. The arguments go without the program's name, which QProcess
// supplies itself; CommandLine::parse() below takes a list that begins with it.
Run runZolvek(const QStringList& arguments) {
    QProcess process;
    // Has to precede start(), which hands the environment to the child.
    process.setProcessEnvironment(QProcessEnvironment());
    process.start(QStringLiteral(ZOLVEK_PATH), arguments);
    Run run;
    // Also false when the program could not be started, so start() needs no check of its own.
    // After a minute's wait the defaults go back, and QProcess's destructor kills a child still
    // running.
    if (!process.waitForFinished(60'000))
        return run;
    // exitCode() means something only after a normal exit; a crash becomes -1 instead of a number
    // that could pass for a real status.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// Command lines that end in an answer or a usage error run the real program. Those that parse to
// Action::Run are checked in this process through CommandLine::parse(), so no window program is
// started.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this table with answersWithoutADisplay() by the _data suffix. Each row streams
    // its values in column order, with exactly the column types. The two text columns treat an
    // empty string differently: an empty stdoutHas leaves standard output unchecked, an empty
    // stderrStarts demands that nothing was written to standard error.
    void answersWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrStarts");

        QTest::addRow("--help") << QStringList{u"--help"_s} << 0 << u"ZOLVEK_API_BASE_URL"_s
                                << QString();
        QTest::addRow("-h") << QStringList{u"-h"_s} << 0 << u"service.conf"_s << QString();
        // The text runs across the line break, so it pins the heading, the indentation and success
        // as the first status listed.
        QTest::addRow("--help lists the exit statuses")
            << QStringList{u"--help"_s} << 0 << u"Exit statuses:\n  0  success\n"_s << QString();
        QTest::addRow("a print option without --print")
            << QStringList{u"--json"_s} << 2 << QString()
            << u"zolvek: --currency, --symbols, --lang, --json, --candles, --history, --since, "
               "--convert, --holdings and --alerts need --print."_s;
        QTest::addRow("--help tells of the history and its file")
            << QStringList{u"--help"_s} << 0 << u"$XDG_DATA_HOME/Zolvek/history.sqlite"_s
            << QString();
        QTest::addRow("--since without --history")
            << QStringList{u"--print"_s, u"--since"_s, u"7d"_s} << 2 << QString()
            << u"zolvek: --since needs --history.\n\nUsage: zolvek"_s;
        // This pair has a message of its own, although both options also appear in the general "go
        // alone" message that the next rows expect.
        QTest::addRow("--history with --candles")
            << QStringList{u"--print"_s, u"--history"_s, u"USD"_s, u"--candles"_s, u"USD"_s} << 2
            << QString() << u"zolvek: --history goes with neither --candles nor --symbols."_s;
        QTest::addRow("--convert with --holdings")
            << QStringList{u"--print"_s, u"--convert"_s, u"1"_s,
                           u"USD"_s,     u"EUR"_s,       u"--holdings"_s}
            << 2 << QString()
            << u"zolvek: --candles, --history, --convert, --holdings and --alerts go alone, "
               "without --symbols."_s;
        QTest::addRow("--holdings with --symbols")
            << QStringList{u"--print"_s, u"--holdings"_s, u"--symbols"_s, u"USD"_s} << 2
            << QString()
            << u"zolvek: --candles, --history, --convert, --holdings and --alerts go alone, "
               "without --symbols."_s;
        QTest::addRow("--alerts with --holdings")
            << QStringList{u"--print"_s, u"--alerts"_s, u"--holdings"_s} << 2 << QString()
            << u"zolvek: --candles, --history, --convert, --holdings and --alerts go alone, "
               "without --symbols."_s;
        QTest::addRow("--alerts with --symbols")
            << QStringList{u"--print"_s, u"--alerts"_s, u"--symbols"_s, u"USD"_s} << 2 << QString()
            << u"zolvek: --candles, --history, --convert, --holdings and --alerts go alone, "
               "without --symbols."_s;
        QTest::addRow("--alerts with --currency")
            << QStringList{u"--print"_s, u"--alerts"_s, u"--currency"_s, u"euro"_s} << 2
            << QString()
            << u"zolvek: --alerts shows each rule in its own unit, without --currency.\n\nUsage: "
               "zolvek"_s;
        QTest::addRow("--alerts without --print")
            << QStringList{u"--alerts"_s} << 2 << QString()
            << u"zolvek: --currency, --symbols, --lang, --json, --candles, --history, --since, "
               "--convert, --holdings and --alerts need --print."_s;
        QTest::addRow("--help tells of the alerts and their file")
            << QStringList{u"--help"_s} << 0 << u"$XDG_DATA_HOME/Zolvek/alerts.json"_s << QString();
        QTest::addRow("--help tells of --hidden and the autostart entry")
            << QStringList{u"--help"_s} << 0
            << u"$XDG_CONFIG_HOME/autostart/app.zolvek.Zolvek.desktop"_s << QString();
        QTest::addRow("--hidden with --print")
            << QStringList{u"--print"_s, u"--hidden"_s} << 2 << QString()
            << u"zolvek: --hidden starts the window program; it goes without --print."_s;
        // --convert itself takes only the amount, 1; USD, EUR and TMN remain as plain arguments,
        // three where exactly two are wanted. Too many gets the same message as too few would.
        QTest::addRow("--convert with a third argument")
            << QStringList{u"--print"_s, u"--convert"_s, u"1"_s, u"USD"_s, u"EUR"_s, u"TMN"_s} << 2
            << QString() << u"zolvek: --convert AMOUNT needs FROM and TO after it."_s;
        QTest::addRow("--help tells of the conversion")
            << QStringList{u"--help"_s} << 0 << u"--convert <AMOUNT>"_s << QString();
        // The literals join into one, so ZOLVEK_VERSION must be a plain string literal. The
        // closing line break keeps a longer version from matching: "1.2\n" is not found in
        // "1.2.1\n".
        QTest::addRow("--version")
            << QStringList{u"--version"_s} << 0 << u"zolvek " ZOLVEK_VERSION "\n"_s << QString();
        QTest::addRow("unknown option") << QStringList{u"--bogus"_s} << 2 << QString()
                                        << u"zolvek: Unknown option 'bogus'.\n\nUsage: zolvek"_s;
        QTest::addRow("stray argument")
            << QStringList{u"now"_s} << 2 << QString() << u"zolvek: unexpected argument 'now'."_s;
    }

    void answersWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrStarts);
        const Run run = runZolvek(arguments);
        // Compared first: a failed QCOMPARE leaves the function, so the texts are only looked at
        // once the status is right.
        QCOMPARE(run.status, status);
        if (!stdoutHas.isEmpty())
            QVERIFY2(run.out.contains(stdoutHas), qPrintable(run.out));
        if (stderrStarts.isEmpty())
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        else
            QVERIFY2(run.err.startsWith(stderrStarts), qPrintable(run.err));
    }

    // Qt's own options are the application's, not usage errors.
    void qtOptionsPassThrough() {
        // "offscreen" and "Material" are values standing as separate words; they must be taken
        // along with their option, not reported as stray arguments the way "now" is. -reverse
        // takes no value.
        for (const QStringList& arguments :
             {QStringList{u"zolvek"_s, u"-platform"_s, u"offscreen"_s},
              QStringList{u"zolvek"_s, u"-style"_s, u"Material"_s, u"-reverse"_s}}) {
            const CommandLine command = CommandLine::parse(arguments);
            QVERIFY2(command.action == CommandLine::Action::Run, qPrintable(command.text));
        }
    }

    void hiddenStartsTheWindowProgramHidden() {
        const CommandLine hidden = CommandLine::parse({u"zolvek"_s, u"--hidden"_s});
        QVERIFY2(hidden.action == CommandLine::Action::Run, qPrintable(hidden.text));
        QVERIFY(hidden.hidden);
        // Without the option the flag stays off, so the check above cannot pass by default.
        QVERIFY(!CommandLine::parse({u"zolvek"_s}).hidden);
        QVERIFY(CommandLine::parse({u"zolvek"_s, u"--help"_s}).text.contains(u"--hidden"_s));
    }
};

// Runs the tests under a QCoreApplication, so the test program needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
