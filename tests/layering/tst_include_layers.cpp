// The layering of src/ holds: no file includes a header from a layer above its own, and every
// project header is included by its path from src/.

#include "include_layers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Replaces an existing file and creates missing parent folders. The QFile closes on return, which
// puts the text on disk before check() reads it. A failed QVERIFY leaves this helper but not the
// calling test.
void writeFile(const QDir& root, const QString& path, const QByteArray& text) {
    QVERIFY(root.mkpath(QFileInfo(root.filePath(path)).path()));
    QFile file(root.filePath(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString describe(const QList<IncludeLayers::Violation>& violations) {
    QStringList lines;
    for (const auto& v : violations)
        lines << u"%1:%2: \"%3\" (%4): %5"_s.arg(v.file).arg(v.line).arg(v.spelled, v.resolved,
                                                                         v.reason);
    return lines.join(u'\n');
}

} // namespace

// The first test proves on small made-up trees that check() reports breaches; the second runs it
// on the real sources, where an empty result means something only because of the first.
class TestIncludeLayers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is one including file, its text and the reasons expected, in the order check()
    // reports them.
    void checkFindsWhatBreaksTheLayers_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("reasons");

        QTest::addRow("utils reaching up to data")
            << u"utils/helper.cpp"_s << QByteArray("#include \"data/model/record.h\"\n")
            << QStringList{u"utils/ may not include data/"_s};
        QTest::addRow("a widget reaching a controller")
            << u"presentation/widgets/chart/item.cpp"_s
            << QByteArray("#include \"presentation/controllers/chart_controller.h\"\n")
            << QStringList{u"presentation/widgets/ may not include presentation/controllers/"_s};
        // Both folders lie under core/, so it is the longer prefixes that tell them apart.
        QTest::addRow("network reaching the registry")
            << u"core/network/client.cpp"_s
            << QByteArray("#include \"core/service_registry/registry.h\"\n")
            << QStringList{u"core/network/ may not include core/service_registry/"_s};
        // The quoted name is found in the file's own folder, data/model/. No rule bars data/ from
        // data/, which leaves the spelling as the one complaint.
        QTest::addRow("a sibling by bare name, in a layer it may include")
            << u"data/model/other.cpp"_s << QByteArray("#include \"record.h\"\n")
            << QStringList{u"not spelled as its path from src/"_s};
        // Spelled innocently, resolved by the include path to a forbidden folder.
        QTest::addRow("bare name resolved through an include folder")
            << u"utils/helper.cpp"_s << QByteArray("#include <chart_controller.h>\n")
            << QStringList{u"not spelled as its path from src/"_s,
                           u"utils/ may not include presentation/"_s};
        // core/network/ is barred from data/repository/ and data/data_source/ but not from
        // data/model/. <QString> resolves to nothing in the temporary tree and is skipped.
        QTest::addRow("allowed ties") << u"core/network/api_result.h"_s
                                      << QByteArray("#include \"data/model/record.h\"\n"
                                                    "#include \"platform/controller.h\"\n"
                                                    "#include <QString>\n")
                                      << QStringList{};
        // No rule's folder is a prefix of core/service_registry/setup.cpp.
        QTest::addRow("the registry set-up may include anything")
            << u"core/service_registry/setup.cpp"_s
            << QByteArray("#include \"presentation/controllers/chart_controller.h\"\n")
            << QStringList{};
    }

    void checkFindsWhatBreaksTheLayers() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, reasons);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir root(dir.path());
        // The included headers must exist: check() skips a name it can't resolve, and a row
        // expecting a violation would then find none.
        writeFile(root, u"data/model/record.h"_s, "#pragma once\n");
        writeFile(root, u"platform/controller.h"_s, "#pragma once\n");
        writeFile(root, u"core/service_registry/registry.h"_s, "#pragma once\n");
        writeFile(root, u"presentation/controllers/chart_controller.h"_s, "#pragma once\n");
        writeFile(root, file, text);

        // The second folder lets <chart_controller.h> resolve by its bare name.
        const QStringList includeDirs{root.path(), root.filePath(u"presentation/controllers"_s)};
        QStringList found;
        for (const auto& violation :
             IncludeLayers::check(root.path(), includeDirs, IncludeLayers::rules())) {
            // The headers written above include nothing, so a violation can only come from the
            // row's file.
            QCOMPARE(violation.file, file);
            found << violation.reason;
        }
        QCOMPARE(found, reasons);
    }

    void theProgramKeepsItsLayers() {
        const QString sourceRoot = QStringLiteral(ZOLVEK_SOURCE_DIR);
        QStringList includeDirs = IncludeLayers::includeDirsFromCompileCommands(
            QStringLiteral(ZOLVEK_COMPILE_COMMANDS), sourceRoot);
        // Without a compilation database the sources still see src/ itself.
        if (includeDirs.isEmpty())
            includeDirs << sourceRoot;
        // Without src/ among the folders, includes spelled from it would stay unresolved and be
        // skipped, and the check would pass having seen little.
        QVERIFY2(includeDirs.contains(QDir::cleanPath(sourceRoot)),
                 qPrintable(includeDirs.join(u' ')));

        const auto violations =
            IncludeLayers::check(sourceRoot, includeDirs, IncludeLayers::rules());
        QVERIFY2(violations.isEmpty(), qPrintable(u'\n' + describe(violations)));
    }
};

QTEST_GUILESS_MAIN(TestIncludeLayers)

#include "tst_include_layers.moc"
