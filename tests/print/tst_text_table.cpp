// The terminal table of the print mode: how many columns a text takes, which texts are isolated
// and how the cells line up.

#include "print/text_table.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Width is neither the number of characters nor of UTF-16 units. Three Han characters take two
    // columns each, giving 6; U+20000 is two units but one wide character, so with the x it gives
    // 3; a combining accent and the isolate marks add nothing.
    void displayWidthCountsTerminalColumns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");

        QTest::addRow("ASCII") << u"USD"_s << 3;
        QTest::addRow("Persian letters") << u"دلار"_s << 4;
        QTest::addRow("combining mark") << u"e\u0301"_s << 1;
        QTest::addRow("wide Han characters") << u"日本円"_s << 6;
        QTest::addRow("wide outside the basic plane") << u"\U00020000x"_s << 3;
        QTest::addRow("isolates take none") << u"\u2068دلار\u2069"_s << 4;
    }

    void displayWidthCountsTerminalColumns() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(displayWidth(text), width);
    }

    // U+2068 and U+2069 keep right-to-left text from reordering the cells beside it; left-to-right
    // text comes back unchanged.
    void onlyRightToLeftTextIsIsolated() {
        QCOMPARE(isolateIfRightToLeft(u"US dollar"_s), u"US dollar"_s);
        QCOMPARE(isolateIfRightToLeft(u"دلار آمریکا"_s), u"\u2068دلار آمریکا\u2069"_s);
    }

    void cellsLineUpByDisplayWidth() {
        const QString table = renderTable({{u"JPY"_s, u"日本円"_s, u"1.5"_s},
                                           {u"USD"_s, u"\u2068دلار\u2069"_s, u"10.25"_s},
                                           {u"TMN"_s, u"Toman"_s}},
                                          {false, false, true});
        // The middle column is 6 wide, so the 4-column Persian word gets 2 spaces of padding plus
        // the 2-space gap. The last column is right-aligned to 5, which puts 2 extra spaces before
        // 1.5. The row with a missing cell ends without trailing spaces.
        QCOMPARE(table, u"JPY  日本円    1.5\n"
                        u"USD  \u2068دلار\u2069    10.25\n"
                        u"TMN  Toman\n"_s);
    }
};

QTEST_APPLESS_MAIN(TestTextTable)
#include "tst_text_table.moc"
