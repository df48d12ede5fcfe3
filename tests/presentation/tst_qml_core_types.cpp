// The catalogue, sizes, theme, formatter and enumerations as QML pages reach them.
#include "l10n/l10n.h"
#include "presentation/resource/app_dimens.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A statically linked plugin has to be referenced from the executable; otherwise the linker may
// drop it and the import of Zolvek.Core below would fail.
Q_IMPORT_QML_PLUGIN(Zolvek_CorePlugin)

using namespace Qt::StringLiterals;

class TestQmlCoreTypes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void singletonsAndEnumerations() {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        // Each property is a binding to one of the module's types, so C++ can read through
        // property() what a QML page would see.
        component.setData(R"(
            import QtQml
            import Zolvek.Core
            QtObject {
                property string title: L10n.appTitle
                property string code: L10n.languageCode
                property real space6: AppDimens.space6
                property var deviceType: AppDimens.currentDeviceType
                property string persianFont: AppThemes.fontFamily("fa")
                property var accent: AppThemes.accent
                property string price: Formatters.formatNumber("1234.5", 4)
                property int tether: CurrencyConvertorType.tether
                property int tablet: DeviceType.tablet
                property int currencies: model.rowCount()
                property CurrencyConvertorTypeModel model: CurrencyConvertorTypeModel {}
            })"_ba,
                          QUrl(u"qrc:/tst_qml_core_types.qml"_s));
        // create() returns null when the import or a type such as CurrencyConvertorTypeModel
        // cannot be resolved, and errorString() then tells why. A binding that fails at run time
        // just logs a warning, so the values are compared one by one below.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        // The language is set after the object exists, so the title has to arrive through its
        // binding.
        L10n::instance().setLanguage(u"en"_s);
        QCOMPARE(object->property("title").toString(), u"Zolvek"_s);
        QCOMPARE(object->property("persianFont").toString(), u"iranSansFa"_s);
        QCOMPARE(object->property("accent").value<QColor>(), QColor(0x59, 0xD8, 0xB0));
        // Thousands are grouped and the fraction is padded to the four places asked for: 1234.5
        // becomes 1,234.5000.
        QCOMPARE(object->property("price").toString(), u"1,234.5000"_s);
        QCOMPARE(object->property("tether").toInt(), 3);
        QCOMPARE(object->property("tablet").toInt(), 3);

        // Bindings follow the language and the size table.
        L10n::instance().setLanguage(u"fa"_s);
        QCOMPARE(object->property("title").toString(), u"زولوک"_s);
        QCOMPARE(object->property("code").toString(), u"fa"_s);

        QCOMPARE(object->property("space6").toDouble(), 6.0);
        // The provider alone changes nothing here; initAppDimen() reads it, and space6 then goes
        // from 6 to 7 and deviceType to 3, the value of DeviceType.tablet.
        AppDimens::instance().setSizeProvider([] { return 1024.0; }, [] { return 700.0; });
        QTest::ignoreMessage(QtInfoMsg, "Device Size ==========> 1024 x 700");
        AppDimens::instance().initAppDimen();
        QCOMPARE(object->property("space6").toDouble(), 7.0);
        QCOMPARE(object->property("deviceType").toInt(), 3);
        L10n::instance().setLanguage(u"en"_s);
    }
};

QTEST_MAIN(TestQmlCoreTypes)
#include "tst_qml_core_types.moc"
