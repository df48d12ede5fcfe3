/*
 * Finds layering breaches by text and path alone, without running a preprocessor. Include folders
 * are gathered from a compilation database, each include line is resolved to a file through them,
 * and that file's path from the source root is held against a table of folder prefixes. Paths are
 * made absolute and cleaned first, which lets plain prefix comparison decide whether a file lies
 * in the tree. Nothing but the constant table and pattern outlives a call.
 */
#include "include_layers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace IncludeLayers {

// Folders match as prefixes of the path from src/, so a file can fall under several rules, and a
// folder without a row, such as startup/, is unrestricted as an includer. The trailing '/' keeps a
// rule for "data/" off a folder such as "database/".
const QList<Rule>& rules() {
    // The service registry's set-up (core/service_registry/) may include anything, and platform/
    // stands in for outside libraries that every layer may use.
    static const QList<Rule> table = {
        {u"utils/"_s,
         {u"core/"_s, u"data/"_s, u"domain/"_s, u"presentation/"_s, u"routes/"_s, u"l10n/"_s}},
        {u"l10n/"_s, {u"core/"_s, u"data/"_s, u"domain/"_s, u"presentation/"_s, u"routes/"_s}},
        {u"platform/"_s, {u"core/"_s, u"data/"_s, u"domain/"_s, u"presentation/"_s, u"routes/"_s}},
        {u"core/network/"_s,
         {u"data/repository/"_s, u"data/data_source/"_s, u"domain/"_s, u"presentation/"_s,
          u"routes/"_s, u"core/service_registry/"_s}},
        {u"core/settings/"_s, {u"data/"_s, u"domain/"_s, u"presentation/"_s, u"routes/"_s}},
        {u"core/enum/"_s, {u"presentation/"_s, u"routes/"_s}},
        {u"core/conversion/"_s, {u"presentation/"_s, u"routes/"_s}},
        {u"data/"_s, {u"presentation/"_s, u"routes/"_s, u"core/service_registry/"_s}},
        {u"domain/"_s, {u"presentation/"_s, u"routes/"_s, u"core/service_registry/"_s}},
        // The print mode stands beside the interface and needs none of it.
        {u"print/"_s, {u"presentation/"_s, u"routes/"_s, u"startup/"_s}},
        {u"presentation/widgets/"_s,
         {u"presentation/controllers/"_s, u"presentation/binding/"_s, u"routes/"_s}},
    };
    return table;
}

namespace {

// Returns the first hit in search order, or an empty string when nothing is found. An angled
// include skips the including file's folder.
QString resolve(const QString& spelled, bool quoted, const QString& includingDir,
                const QStringList& includeDirs) {
    QStringList searched;
    if (quoted)
        searched << includingDir;
    searched << includeDirs;
    for (const QString& dir : searched) {
        const QFileInfo candidate(QDir(dir).filePath(spelled));
        if (candidate.isFile())
            return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}

} // namespace

QList<Violation> check(const QString& sourceRoot, const QStringList& includeDirs,
                       const QList<Rule>& rules) {
    // Group 1 is the opening mark, which decides between quoted and angled, and group 2 the name.
    // Lines are matched one at a time, so an include in an inactive #if branch counts too.
    static const QRegularExpression include(uR"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"_s);
    const QDir root(QDir::cleanPath(QFileInfo(sourceRoot).absoluteFilePath()));
    QList<Violation> found;
    QDirIterator files(root.path(), {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString file = root.relativeFilePath(path);
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found.append({file, 0, {}, {}, u"cannot be read"_s});
            continue;
        }
        int lineNumber = 0;
        while (!source.atEnd()) {
            const QString line = QString::fromUtf8(source.readLine());
            ++lineNumber;
            const auto match = include.match(line);
            if (!match.hasMatch())
                continue;
            const QString spelled = match.captured(2);
            const QString target = resolve(spelled, match.captured(1) == u"\""_s,
                                           QFileInfo(path).absolutePath(), includeDirs);
            // Unresolved names and files outside the tree, such as Qt's, are not the rules'
            // concern. The added '/' keeps "/a/src2/x.h" out of root "/a/src".
            if (target.isEmpty() || !target.startsWith(root.path() + u'/'))
                continue;
            const QString resolved = root.relativeFilePath(target);
            // Independent of the rules and placed ahead of them: one include can yield both kinds
            // of violation, the spelling first, and the tests compare that order.
            if (spelled != resolved)
                found.append(
                    {file, lineNumber, spelled, resolved, u"not spelled as its path from src/"_s});
            for (const Rule& rule : rules) {
                if (!file.startsWith(rule.folder))
                    continue;
                for (const QString& forbidden : rule.mayNotInclude) {
                    if (resolved.startsWith(forbidden))
                        found.append({file, lineNumber, spelled, resolved,
                                      rule.folder + u" may not include "_s + forbidden});
                }
            }
        }
    }
    return found;
}

// A file that can't be opened or parsed gives an empty list, since fromJson() returns a null
// document on bad JSON and its array is empty.
QStringList includeDirsFromCompileCommands(const QString& compileCommandsPath,
                                           const QString& sourceRoot) {
    QFile file(compileCommandsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString root = QDir::cleanPath(QFileInfo(sourceRoot).absoluteFilePath()) + u'/';
    QStringList dirs;
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& entry : entries) {
        const QJsonObject command = entry.toObject();
        if (!QDir::cleanPath(command.value(u"file"_s).toString()).startsWith(root))
            continue;
        // Ninja writes "command" as one string; the folders hold no spaces in this project.
        const QStringList words = command.value(u"command"_s).toString().split(u' ');
        for (qsizetype i = 0; i < words.size(); ++i) {
            QString dir;
            if (words[i] == u"-I"_s || words[i] == u"-iquote"_s) {
                if (i + 1 < words.size())
                    dir = words[i + 1];
            } else if (words[i].startsWith(u"-I"_s)) {
                dir = words[i].mid(2);
            }
            if (dir.isEmpty())
                continue;
            // Relative folders count from the entry's own "directory". Cleaning before the
            // duplicate test makes "/p/build/../src" and "/p/src" one entry, kept at its first
            // position.
            dir = QDir::cleanPath(QDir(command.value(u"directory"_s).toString()).filePath(dir));
            if (!dirs.contains(dir))
                dirs.append(dir);
        }
    }
    return dirs;
}

} // namespace IncludeLayers
