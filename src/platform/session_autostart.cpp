/*
 * Switches the program's start with the session by writing or removing one desktop entry in the
 * autostart folder. The file itself is the only state: isEnabled() reads it afresh at each call,
 * and setEnabled() builds it from programToStart() and entry(). The program's path passes through
 * two layers of escaping on its way into the Exec line.
 */
#include "platform/session_autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// An argument of Exec as desktop entries write it: one with a reserved character inside double
// quotes, with ", `, $ and \ escaped by a backslash, and that backslash doubled by the file's own
// escaping (a literal backslash is four); a % is doubled, as it starts a field code.
QString execArgument(const QString& argument) {
    // One reserved character puts the whole argument in quotes, while a % alone does not: /opt/my
    // app becomes "/opt/my app", a$b becomes "a\\$b" and 50% becomes 50%%.
    static const QString reserved = u" \t\n\"'\\><~|&;$*?#()`"_s;
    QString escaped;
    bool quote = false;
    for (const QChar c : argument) {
        quote = quote || reserved.contains(c);
        if (c == u'\\')
            escaped += u"\\\\\\\\"_s;
        else if (c == u'"' || c == u'`' || c == u'$')
            escaped += u"\\\\"_s + c;
        else if (c == u'%')
            escaped += u"%%"_s;
        else
            escaped += c;
    }
    return quote ? u'"' + escaped + u'"' : escaped;
}

} // namespace

QString SessionAutostart::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/autostart/"_s + QString::fromLatin1(fileName);
}

QString SessionAutostart::programToStart() {
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString onPath = QStandardPaths::findExecutable(u"zolvek"_s);
    // Canonical paths are compared, so a symbolic link on the search path to this very program
    // counts as a match, while another copy under the same name does not.
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == running)
        return u"zolvek"_s;
    return running;
}

QByteArray SessionAutostart::entry(const QString& program) {
    const QString exec = execArgument(program) + u" --hidden"_s;
    return ("[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Zolvek\n"
            "GenericName=Currency Rates Board\n"
            "Comment=Keeps the currency rates and their alerts at hand from the start of the "
            "session\n"
            "Icon=app.zolvek.Zolvek\n"
            "Exec=" +
            exec.toUtf8() +
            "\n"
            "Terminal=false\n"
            "NoDisplay=true\n"
            "X-GNOME-Autostart-enabled=true\n");
}

bool SessionAutostart::isEnabled() {
    if (!QFile::exists(path()))
        return false;
    const QSettings entry(path(), QSettings::IniFormat);
    // A missing key does not switch the entry off: without X-GNOME-Autostart-enabled the first
    // test reads true, and without Hidden the second reads false.
    return entry.value(u"Desktop Entry/X-GNOME-Autostart-enabled"_s, true).toBool() &&
           !entry.value(u"Desktop Entry/Hidden"_s, false).toBool();
}

bool SessionAutostart::setEnabled(bool enabled, QString* problem) {
    const QString file = path();
    if (!enabled) {
        if (!QFile::exists(file) || QFile::remove(file))
            return true;
        if (problem)
            *problem = u"cannot remove "_s + file;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        if (problem)
            *problem = u"cannot make the folder of "_s + file;
        return false;
    }
    QSaveFile save(file);
    const QByteArray bytes = entry(programToStart());
    // The checks run in order, so a short write never reaches commit(), and an earlier entry stays
    // as it was.
    if (!save.open(QIODevice::WriteOnly) || save.write(bytes) != bytes.size() || !save.commit()) {
        if (problem)
            *problem = save.errorString();
        return false;
    }
    return true;
}
