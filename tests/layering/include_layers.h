#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which folder of src/ may include headers from which: the check reads every quoted or angled
// include of a source tree, resolves it as the compiler does (the including file's folder, then
// the include folders in order) and reports the includes that break a rule.
namespace IncludeLayers {

struct Rule {
    QString folder;            // a folder of src/ with a trailing '/', e.g. "utils/"
    QStringList mayNotInclude; // folders whose headers files under `folder` may not include
};

// The program's layering, from the bottom up.
[[nodiscard]] const QList<Rule>& rules();

struct Violation {
    QString file;     // the including file, relative to the source root
    int line = 0;     // one-based
    QString spelled;  // the include as written
    QString resolved; // the file it resolves to, relative to the source root
    QString reason;
};

// Every include of a file under sourceRoot that resolves to a file under sourceRoot and either
// breaks a rule or is not spelled as its path from sourceRoot. includeDirs are the search folders
// after the including file's own, in order.
[[nodiscard]] QList<Violation> check(const QString& sourceRoot, const QStringList& includeDirs,
                                     const QList<Rule>& rules);

// The -I and -iquote folders that compile_commands.json gives the files under sourceRoot, in the
// order they first appear.
[[nodiscard]] QStringList includeDirsFromCompileCommands(const QString& compileCommandsPath,
                                                         const QString& sourceRoot);

} // namespace IncludeLayers
