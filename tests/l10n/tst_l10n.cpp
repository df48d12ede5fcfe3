/*
 * Takes the one L10n instance of the process through language changes and compares its texts,
 * change signal and installed toolkit translations with what each language should give. The slots
 * share that instance, so the language one slot leaves behind is where the next begins. Qt Test
 * runs them in declaration order, which the check of the initial state depends on. Expected app
 * texts mostly come from lookupAppLocalizations rather than being written out here.
 */
#include "l10n/l10n.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Asks the installed translators directly. When none of them knows the text, translate() returns
// the source text, so "Cancel" means that no toolkit translation answers.
QString toolkitCancel() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

} // namespace

class TestL10n : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Has to stay the first slot: later ones call setLanguage on the same instance, after which
    // the initial state can't be seen.
    void startsInEnglishWithoutTouchingTheApplication() {
        L10n& l10n = L10n::instance();
        QCOMPARE(l10n.languageCode(), u"en"_s);
        QCOMPARE(l10n.appTitle(), u"Zolvek"_s);
        QVERIFY(l10n.installedToolkitTranslations().isEmpty());
    }

    void everyKeyIsANotifyingProperty() {
        L10n& l10n = L10n::instance();
        l10n.setLanguage(u"ps"_s);
        const auto pashto = lookupAppLocalizations(QLocale(u"ps"_s));
        const QMetaObject* meta = l10n.metaObject();
        for (const QString& id : AppLocalizations::messageIds()) {
            const int index = meta->indexOfProperty(id.toLatin1().constData());
            QVERIFY2(index >= 0, qPrintable(id));
            const QMetaProperty property = meta->property(index);
            QVERIFY(!property.isWritable());
            QCOMPARE(property.notifySignal(), QMetaMethod::fromSignal(&L10n::languageChanged));
            QCOMPARE(property.read(&l10n).toString(), pashto->text(id));
        }
    }

    void setLanguageTakesTheLanguageCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addRow("fa") << u"fa"_s << u"fa"_s;
        QTest::addRow("fa_IR") << u"fa_IR"_s << u"fa"_s;
        QTest::addRow("de_AT") << u"de_AT"_s << u"de"_s;
        QTest::addRow("tr") << u"tr"_s << u"tr"_s;
        QTest::addRow("unsupported") << u"fr"_s << u"en"_s;
        QTest::addRow("empty") << QString() << u"en"_s;
    }

    void setLanguageTakesTheLanguageCode() {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        L10n& l10n = L10n::instance();
        // Arabic is none of the expected results, so each row makes a real change and one signal
        // is due. Without this reset, "fa_IR" would start from the "fa" of the row before and
        // change nothing.
        l10n.setLanguage(u"ar"_s);
        QSignalSpy changed(&l10n, &L10n::languageChanged);
        l10n.setLanguage(code);
        QCOMPARE(l10n.languageCode(), expected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(l10n.menu(), lookupAppLocalizations(QLocale(expected))->menu());

        // Repeats the code as given, not as resolved: "de_AT" while "de" is already set must not
        // signal again.
        l10n.setLanguage(code);
        QCOMPARE(changed.size(), 1);
    }

    void toolkitTextsFollowTheLanguage() {
        const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFileInfo::exists(dir + u"/qtbase_de.qm"_s))
            QSKIP("the system's toolkit translations (qt6-translations-l10n) are not installed");

        L10n& l10n = L10n::instance();
        l10n.setLanguage(u"de"_s);
        QCOMPARE(fileNames(l10n.installedToolkitTranslations()),
                 (QStringList{u"qtbase_de.qm"_s, u"qtdeclarative_de.qm"_s}));
        QCOMPARE(toolkitCancel(), u"Abbrechen"_s);

        l10n.setLanguage(u"fa"_s);
        QCOMPARE(fileNames(l10n.installedToolkitTranslations()),
                 (QStringList{u"qtbase_fa.qm"_s, u"qtdeclarative_fa.qm"_s}));
        // Persian is checked by what it is not: neither the German text left over nor the
        // untranslated source.
        QVERIFY(toolkitCancel() != u"Abbrechen"_s && toolkitCancel() != u"Cancel"_s);

        // Where the system has no toolkit texts for a language, the previous language's go.
        if (QFileInfo::exists(dir + u"/qtbase_ur.qm"_s))
            QSKIP("the system has toolkit texts in Urdu");
        l10n.setLanguage(u"ur"_s);
        QVERIFY(l10n.installedToolkitTranslations().isEmpty());
        QCOMPARE(toolkitCancel(), u"Cancel"_s);
    }
};

QTEST_GUILESS_MAIN(TestL10n)
#include "tst_l10n.moc"
