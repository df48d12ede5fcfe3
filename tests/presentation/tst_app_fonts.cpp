#include "presentation/theme/app_fonts.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString notoSans = u"Noto Sans"_s;
const QString notoSansArabic = u"Noto Sans Arabic"_s;

QList<QGlyphRun> shape(const QString& text, const QString& family) {
    QTextLayout layout(text, QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QList<quint32> glyphsOf(const QString& text, const QString& family) {
    QList<quint32> glyphs;
    for (const QGlyphRun& run : shape(text, family))
        glyphs += run.glyphIndexes();
    return glyphs;
}

bool containsRun(const QList<quint32>& haystack, const QList<quint32>& needle) {
    for (qsizetype i = 0; i + needle.size() <= haystack.size(); ++i) {
        if (haystack.mid(i, needle.size()) == needle)
            return true;
    }
    return false;
}

} // namespace

class TestAppFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QString error;
        QVERIFY2(AppFonts::install(&error), qPrintable(error));
        QVERIFY(AppFonts::install());
    }

    void familyResolvesToBundledFace_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("faceWeightClass");

        const QString en = AppFonts::englishFamily.toString();
        const QString fa = AppFonts::persianFamily.toString();
        QTest::addRow("en regular") << en << int(QFont::Normal) << notoSans << 400;
        QTest::addRow("en bold") << en << int(QFont::Bold) << notoSans << 700;
        // The splash title asks for 900; the heaviest bundled face answers.
        QTest::addRow("en black") << en << int(QFont::Black) << notoSans << 700;
        QTest::addRow("fa regular") << fa << int(QFont::Normal) << notoSansArabic << 400;
        QTest::addRow("fa bold") << fa << int(QFont::Bold) << notoSansArabic << 700;
        QTest::addRow("icons") << AppFonts::iconFamily.toString() << int(QFont::Normal)
                               << u"Zolvek-Icons"_s << 400;
    }

    void familyResolvesToBundledFace() {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(QString, face);
        QFETCH(int, faceWeightClass);

        QFont font(family);
        font.setWeight(QFont::Weight(weight));
        QCOMPARE(QFontInfo(font).family(), face);
        // The weight class written in the face file itself, not the weight that was asked for.
        const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
        QVERIFY(os2.size() >= 6);
        QCOMPARE(qFromBigEndian<quint16>(os2.constData() + 4), faceWeightClass);
    }

    // Any unknown family resolves to Noto Sans here as well, so the checks above cannot tell
    // the English alias from the toolkit's default: the order of the substitutes is what decides
    // which face comes first and which one fills in.
    void substitutesKeepTheirOrder() {
        // The toolkit keeps substitutes in lower case.
        QCOMPARE(QFont::substitutes(AppFonts::englishFamily.toString()),
                 QStringList({notoSans.toLower(), notoSansArabic.toLower()}));
        QCOMPARE(QFont::substitutes(AppFonts::persianFamily.toString()),
                 QStringList({notoSansArabic.toLower(), notoSans.toLower()}));
    }

    // Every icon the program names, from IconGlyph's own table.
    void iconFontHasGlyph_data() {
        QTest::addColumn<char32_t>("codePoint");
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        QQmlComponent component(&engine);
        component.setData("import Zolvek\nIconGlyph {}", QUrl());
        const std::unique_ptr<QObject> glyph(component.create());
        QVERIFY2(glyph, qPrintable(component.errorString()));
        const QVariantMap codePoints = glyph->property("codePoints").toMap();
        QCOMPARE(codePoints.size(), 16);
        for (auto [name, codePoint] : codePoints.asKeyValueRange())
            QTest::newRow(qPrintable(name)) << char32_t(codePoint.toUInt());
    }

    void iconFontHasGlyph() {
        QFETCH(char32_t, codePoint);

        const QFont font(AppFonts::iconFamily.toString());
        QVERIFY(QFontMetrics(font).inFontUcs4(codePoint));
        const QRawFont raw = QRawFont::fromFont(font);
        QCOMPARE(raw.familyName(), u"Zolvek-Icons"_s);
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
        QCOMPARE(glyphs.size(), 1);
        QVERIFY(glyphs.first() != 0);
        // A drawing, not an empty glyph: the outline spans a good part of the em square (the
        // chevron, the narrowest, about a third of it across).
        const QRectF bounds = raw.pathForGlyph(glyphs.first()).boundingRect();
        QVERIFY2(bounds.width() > raw.pixelSize() / 4 && bounds.height() > raw.pixelSize() / 4,
                 qPrintable(u"outline %1x%2"_s.arg(bounds.width()).arg(bounds.height())));
    }

    void iconFontHasNoOtherPrivateGlyphs() {
        const QFontMetrics metrics{QFont(AppFonts::iconFamily.toString())};
        QVERIFY(!metrics.inFontUcs4(0xE8FF));
        QVERIFY(!metrics.inFontUcs4(0xE910));
    }

    // Every Arabic-script letter the four right-to-left languages use comes from a bundled face,
    // in both text families, and no character is left without a glyph.
    void arabicScriptTextHasGlyphs_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");

        const struct {
            const char* name;
            QString text;
        } samples[] = {
            {"persian", u"می\u200Cخواهم ۱۲۳ گچپژ"_s},
            {"arabic", u"مرحبا بالعالم ٠١٢"_s},
            {"urdu", u"ٹ ڈ ں ے ٹماٹر بڑے"_s},
            {"pashto", u"ښ ږ ټ ډ ښځه ډېر"_s},
        };
        for (const QStringView family : {AppFonts::englishFamily, AppFonts::persianFamily}) {
            for (const auto& sample : samples) {
                QTest::addRow("%s %s", qPrintable(family.toString()), sample.name)
                    << family.toString() << sample.text;
            }
        }
    }

    void arabicScriptTextHasGlyphs() {
        QFETCH(QString, family);
        QFETCH(QString, text);

        const QList<QGlyphRun> runs = shape(text, family);
        QVERIFY(!runs.isEmpty());
        bool arabicFaceUsed = false;
        for (const QGlyphRun& run : runs) {
            // The engine may carry the family name in the case the substitution table uses.
            const QString face = run.rawFont().familyName().toLower();
            QVERIFY2(face == notoSans.toLower() || face == notoSansArabic.toLower(),
                     qPrintable(face));
            arabicFaceUsed |= face == notoSansArabic.toLower();
            QVERIFY2(!run.glyphIndexes().contains(0u), qPrintable(face + u" lacks a glyph"_s));
        }
        QVERIFY(arabicFaceUsed);
    }

    void latinTextInPersianFamilyUsesNotoSans() {
        const QList<QGlyphRun> runs = shape(u"Zolvek"_s, AppFonts::persianFamily.toString());
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().rawFont().familyName().toLower(), notoSans.toLower());
        QVERIFY(!runs.first().glyphIndexes().contains(0u));
    }

    // Letters join: one letter repeated takes its initial, medial and final forms.
    void lettersJoin_data() {
        QTest::addColumn<QString>("family");
        QTest::addRow("en") << AppFonts::englishFamily.toString();
        QTest::addRow("fa") << AppFonts::persianFamily.toString();
    }

    void lettersJoin() {
        QFETCH(QString, family);

        const QList<quint32> glyphs = glyphsOf(u"ببب"_s, family);
        QCOMPARE(glyphs.size(), 3);
        QCOMPARE(QSet<quint32>(glyphs.cbegin(), glyphs.cend()).size(), 3);
    }

    // The zero-width non-joiner breaks the join: "می" keeps the shapes it has on its own,
    // which it loses when the next letter joins it.
    void zeroWidthNonJoinerBreaksTheJoin() {
        const QString family = AppFonts::persianFamily.toString();
        const QList<quint32> alone = glyphsOf(u"می"_s, family);
        QCOMPARE(alone.size(), 2);
        QVERIFY(containsRun(glyphsOf(u"می\u200Cخواهم"_s, family), alone));
        QVERIFY(!containsRun(glyphsOf(u"میخواهم"_s, family), alone));
    }
};

int main(int argc, char* argv[]) {
    // Hide the system's fonts, so that only the bundled faces can satisfy the checks.
    QTemporaryDir fontConfigDir;
    const QString fontConfig = fontConfigDir.filePath(u"fonts.conf"_s);
    QFile file(fontConfig);
    if (!file.open(QIODevice::WriteOnly) || file.write("<fontconfig></fontconfig>\n") < 0)
        return 1;
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fontConfig));

    QGuiApplication app(argc, argv);
    TestAppFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_fonts.moc"
