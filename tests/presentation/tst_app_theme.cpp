/*
 * Checks which font family a locale gets, the theme's fixed colours and title weight, and how the
 * title size reacts to a new window size. The tests work on the process-wide AppThemes and
 * AppDimens instances, so what one of them changes stays for the next. The size test installs a
 * 1024 x 700 provider and does not restore it, so a test that expects the starting size has to run
 * before it.
 */
#include "presentation/resource/app_dimens.h"
#include "presentation/theme/app_theme.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAppTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fontFollowsTheLanguageCode_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("family");
        QTest::addRow("fa") << u"fa"_s << u"iranSansFa"_s;
        QTest::addRow("fa_IR") << u"fa_IR"_s << u"iranSansFa"_s;
        QTest::addRow("fa_AF") << u"fa_AF"_s << u"iranSansFa"_s;
        // Arabic, Urdu and Pashto are right-to-left too, yet they expect the same family as
        // German; among these rows just the Persian codes, with or without a region, get the other
        // one.
        for (const QString& other :
             {u"ar"_s, u"ur"_s, u"ps"_s, u"en"_s, u"de"_s, u"tr"_s, u"iw"_s, u"fr_FR"_s})
            QTest::addRow("%s", qPrintable(other)) << other << u"iranSansEn"_s;
        // No locale yet: the root passes English.
        QTest::addRow("none") << QString() << u"iranSansEn"_s;
    }

    void fontFollowsTheLanguageCode() {
        QFETCH(QString, locale);
        QFETCH(QString, family);
        QCOMPARE(AppThemes::instance().fontFamily(locale), family);
        // QLocale turns an empty name into the C locale, which is not the same as having no
        // locale, so this lookup is skipped for that row.
        if (!locale.isEmpty())
            QCOMPARE(AppThemes::_getFontFamily(QLocale(locale)), family);
        QCOMPARE(AppThemes::instance().appTheme(locale).value(u"fontFamily"_s).toString(), family);
    }

    void colours() {
        const AppThemes& theme = AppThemes::instance();
        QCOMPARE(theme.accent(), QColor(0x59, 0xD8, 0xB0));
        QCOMPARE(theme.background(), QColor(0x18, 0x1D, 0x1C));
        QCOMPARE(theme.property("appBarTitleColor").value<QColor>(), theme.accent());
        QCOMPARE(theme.property("drawerBackground").value<QColor>(), theme.background());
        QCOMPARE(theme.appBarTitleFontWeight(), 700);
    }

    void appBarTitleSizeFollowsTheSizeTable() {
        AppThemes& theme = AppThemes::instance();
        QCOMPARE(theme.appBarTitleFontSize(), 20.0);
        // The spy has to exist before initAppDimen(), or the change from 20 to 24 would go
        // uncounted.
        QSignalSpy changed(&theme, &AppThemes::appBarTitleFontSizeChanged);
        AppDimens::instance().setSizeProvider([] { return 1024.0; }, [] { return 700.0; });
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 1024 x 700");
        AppDimens::instance().initAppDimen();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(theme.appBarTitleFontSize(), 24.0);
    }
};

QTEST_GUILESS_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
