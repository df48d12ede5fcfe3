// The text of a candle's tooltip in every direction the interface writes: the hour and the four
// prices, each number whole inside its own left-to-right isolate, and laid out in a line of the
// language's direction with its characters in reading order.

#include "l10n/app_localizations.h"
#include "presentation/widgets/chart/candle_tooltip.h"
#include "support/candles.h"
#include "utils/formatters.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList rightToLeft{u"fa"_s, u"ar"_s, u"ur"_s, u"ps"_s};

// A number as the tooltip isolates it.
QString iso(const QString& number) {
    return QChar(0x2066) + number + QChar(0x2069);
}

// The spans of the isolates in a line: [index of the opening mark, index of the closing mark].
QList<std::pair<qsizetype, qsizetype>> isolates(const QString& line) {
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (qsizetype open = line.indexOf(QChar(0x2066)); open >= 0;
         open = line.indexOf(QChar(0x2066), open + 1))
        spans.append({open, line.indexOf(QChar(0x2069), open)});
    return spans;
}

} // namespace

class TestCandleTooltip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { setDefaultFormattingLocale(u"en"_s); }

    void lines_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<TimeSeriesValues>("values");
        QTest::addColumn<QStringList>("expected");

        const auto bitcoin = candle(u"2025-07-03 14:00:00"_s, 65033, 65266.22, 64980.5, 65100.75);
        // The Toman in dollars: far below 0.001, three significant digits each.
        const auto toman =
            candle(u"2025-07-03 09:00:00"_s, 0.0000121, 0.00001233, 0.000012, 0.00001215);
        // A time stamp with a zone reads in UTC, as the hour labels read it.
        const auto zoned = candle(u"2025-07-03T21:30:00+03:30"_s, 1.5, 2, 1, 1.25);

        QTest::addRow("en") << u"en"_s << bitcoin
                            << QStringList{iso(u"14:00"_s), u"Open: "_s + iso(u"65,033.0000"_s),
                                           u"High: "_s + iso(u"65,266.2200"_s),
                                           u"Low: "_s + iso(u"64,980.5000"_s),
                                           u"Close: "_s + iso(u"65,100.7500"_s)};
        QTest::addRow("en, tiny prices")
            << u"en"_s << toman
            << QStringList{iso(u"09:00"_s), u"Open: "_s + iso(u"0.0000121"_s),
                           u"High: "_s + iso(u"0.0000123"_s), u"Low: "_s + iso(u"0.0000120"_s),
                           u"Close: "_s + iso(u"0.0000122"_s)};
        QTest::addRow("en, zoned time")
            << u"en"_s << zoned
            << QStringList{iso(u"18:00"_s), u"Open: "_s + iso(u"1.5000"_s),
                           u"High: "_s + iso(u"2.0000"_s), u"Low: "_s + iso(u"1.0000"_s),
                           u"Close: "_s + iso(u"1.2500"_s)};
        // Persian writes Persian digits with its own separators.
        QTest::addRow("fa") << u"fa"_s << bitcoin
                            << QStringList{iso(u"۱۴:۰۰"_s), u"بازگشایی: "_s + iso(u"۶۵٬۰۳۳٫۰۰۰۰"_s),
                                           u"سقف: "_s + iso(u"۶۵٬۲۶۶٫۲۲۰۰"_s),
                                           u"کف: "_s + iso(u"۶۴٬۹۸۰٫۵۰۰۰"_s),
                                           u"پایانی: "_s + iso(u"۶۵٬۱۰۰٫۷۵۰۰"_s)};
        QTest::addRow("fa, tiny prices")
            << u"fa"_s << toman
            << QStringList{iso(u"۰۹:۰۰"_s), u"بازگشایی: "_s + iso(u"۰٫۰۰۰۰۱۲۱"_s),
                           u"سقف: "_s + iso(u"۰٫۰۰۰۰۱۲۳"_s), u"کف: "_s + iso(u"۰٫۰۰۰۰۱۲۰"_s),
                           u"پایانی: "_s + iso(u"۰٫۰۰۰۰۱۲۲"_s)};
        // The other right-to-left languages format numbers as en_US does.
        QTest::addRow("ar") << u"ar"_s << bitcoin
                            << QStringList{iso(u"14:00"_s), u"الافتتاح: "_s + iso(u"65,033.0000"_s),
                                           u"الحد الأعلى: "_s + iso(u"65,266.2200"_s),
                                           u"الحد الأدنى: "_s + iso(u"64,980.5000"_s),
                                           u"الإغلاق: "_s + iso(u"65,100.7500"_s)};
        QTest::addRow("ur") << u"ur"_s << toman
                            << QStringList{iso(u"09:00"_s), u"آغاز: "_s + iso(u"0.0000121"_s),
                                           u"زیادہ: "_s + iso(u"0.0000123"_s),
                                           u"کم: "_s + iso(u"0.0000120"_s),
                                           u"اختتام: "_s + iso(u"0.0000122"_s)};
        QTest::addRow("ps") << u"ps"_s << bitcoin
                            << QStringList{iso(u"14:00"_s), u"پرانیستل: "_s + iso(u"65,033.0000"_s),
                                           u"لوړ: "_s + iso(u"65,266.2200"_s),
                                           u"ټیټ: "_s + iso(u"64,980.5000"_s),
                                           u"تړل: "_s + iso(u"65,100.7500"_s)};
    }

    void lines() {
        QFETCH(QString, language);
        QFETCH(TimeSeriesValues, values);
        QFETCH(QStringList, expected);
        setDefaultFormattingLocale(language);
        const AppLocalizations texts(language);
        const QStringList lines = CandleTooltip::lines(values, texts);
        QCOMPARE(lines, expected);

        const QList<double> prices{values.open(), values.high(), values.low(), values.close()};
        const QString zero = QLocale().zeroDigit();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            const auto spans = isolates(line);
            // One number per line, whole inside its isolate, nothing of it outside.
            QCOMPARE(spans.size(), 1);
            const auto [open, close] = spans.first();
            QVERIFY2(close == line.size() - 1, qPrintable(line));
            const QString number = line.mid(open + 1, close - open - 1);
            for (const QChar c : line.first(open))
                QVERIFY2(!c.isDigit(), qPrintable(line));
            // Its digits are the formatting locale's, and it reads back as the price shown.
            QVERIFY2(number.contains(zero), qPrintable(number));
            QVERIFY2(!number.contains(language == u"fa" ? u'0' : QChar(0x06F0)),
                     qPrintable(number));
            if (i > 0) {
                bool ok = false;
                const double read = QLocale().toDouble(number, &ok);
                QVERIFY2(ok, qPrintable(number));
                const double price = prices.at(i - 1);
                QVERIFY2(std::abs(read - price) <= std::abs(price) * 0.01, qPrintable(number));
            }
        }
    }

    // Laid out in a line of the language's direction, each number keeps its characters in
    // reading order from left to right, and in a right-to-left line it stands left of its label.
    void numbersKeepTheirOrderInTheLine_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : {u"en"_s, u"fa"_s, u"ar"_s, u"ur"_s, u"ps"_s})
            QTest::addRow("%s", qPrintable(code)) << code;
    }

    void numbersKeepTheirOrderInTheLine() {
        QFETCH(QString, language);
        setDefaultFormattingLocale(language);
        const AppLocalizations texts(language);
        const bool rtl = rightToLeft.contains(language);
        const auto lines = CandleTooltip::lines(
            candle(u"2025-07-03 14:00:00"_s, 65033, 65266.22, 0.0000121, 65100.75), texts);
        for (const QString& line : lines) {
            QTextLayout layout(line, QFont());
            QTextOption option;
            option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine textLine = layout.createLine();
            textLine.setLineWidth(1000);
            layout.endLayout();

            const auto spans = isolates(line);
            QCOMPARE(spans.size(), 1);
            const auto [open, close] = spans.first();
            // Between each two characters of the number, the cursor moves to the right.
            for (qsizetype i = open + 2; i < close - 1; ++i)
                QVERIFY2(textLine.cursorToX(int(i)) < textLine.cursorToX(int(i + 1)),
                         qPrintable(u"%1 at %2"_s.arg(line).arg(i)));
            if (open > 0) {
                const qreal label = textLine.cursorToX(1);
                const qreal number = textLine.cursorToX(int(open + 2));
                QVERIFY2(rtl ? label > number : label < number, qPrintable(line));
            }
        }
    }
};

QTEST_MAIN(TestCandleTooltip)

#include "tst_candle_tooltip.moc"
