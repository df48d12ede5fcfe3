// Sharing where there is no clipboard (a process without a graphical session): the failure
// goes to the console and the caller learns that nothing was copied.
#include "utils/utils.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class TestShareWithoutClipboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureGoesToTheConsole() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Share failed: no clipboard"_s));
        QVERIFY(!Utils::shareContent(u"📊 R T\n"_s));
    }
};

QTEST_GUILESS_MAIN(TestShareWithoutClipboard)

#include "tst_share_without_clipboard.moc"
