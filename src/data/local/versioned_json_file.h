#pragma once

#include "utils/json/format_error.h"
#include "utils/json/linked_map.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>

// Reading the members of such a file's objects; each throws FormatError naming the member.
namespace JsonFields {
[[nodiscard]] JsonValue member(const LinkedMap& json, const QString& key);
// A text that is not empty.
[[nodiscard]] QString text(const LinkedMap& json, const QString& key);
// A finite number.
[[nodiscard]] double number(const LinkedMap& json, const QString& key);
} // namespace JsonFields

// A file of the person's own data in JSON (their alerts, their holdings): an object with a
// "format" version, written atomically (the old content or the new, never a mix), saves in order
// (when they overlap the newest wins). Reading it tells apart a file to set aside (damaged: kept
// beside under a dated name, so that nothing is lost and the program starts anew) from one to
// leave alone (a newer program's, or one that cannot be read): nothing is then written over it.
class VersionedJsonFile {
public:
    enum class Problem { none, damaged, untouchable };

    // Thrown by a decoder for a file of a newer format than it reads.
    struct NewerFormat {
        qint64 format;
    };

    template <typename T>
    struct Loaded {
        T value{};
        Problem problem = Problem::none;
        QString keptAs; // where a damaged file went
    };

    // what: how the log names the content ("The price alerts"). A read-only file (the print
    // mode's) moves nothing aside and writes nothing.
    VersionedJsonFile(QString path, QString what, int formatVersion, bool readOnly = false);

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] int formatVersion() const { return m_formatVersion; }

    // The file decoded by decode(LinkedMap) -> T, which throws FormatError for what it cannot
    // take; a missing file is an empty T. A problem is logged, once, here.
    template <typename T, typename Decode>
    [[nodiscard]] Loaded<T> load(const QDateTime& now, Decode decode) {
        Loaded<T> loaded;
        const std::optional<QByteArray> bytes = read(loaded.problem);
        if (!bytes)
            return loaded;
        try {
            loaded.value = decode(document(*bytes));
        } catch (const NewerFormat& newer) {
            leaveAlone(newer);
            loaded.problem = Problem::untouchable;
        } catch (const FormatError& error) {
            loaded.keptAs = setAside(now, error);
            loaded.problem = loaded.keptAs.isEmpty() ? Problem::untouchable : Problem::damaged;
        }
        return loaded;
    }

    // The object the content is in, its format checked: throws FormatError or NewerFormat.
    [[nodiscard]] LinkedMap document(QByteArrayView bytes) const;
    // An object with the format version first, then the given members.
    [[nodiscard]] QByteArray encode(LinkedMap members) const;

    // False (and one log entry) when it could not be written, or must be left alone.
    QCoro::Task<bool> save(QByteArray bytes);

private:
    struct Writer;

    // The bytes, or nothing: no file (no problem) or unreadable (untouchable).
    [[nodiscard]] std::optional<QByteArray> read(Problem& problem);
    void leaveAlone(const NewerFormat& newer);
    // Where the damaged file went; empty when it could not be moved (then it is left alone).
    [[nodiscard]] QString setAside(const QDateTime& now, const FormatError& error);

    QString m_path;
    QString m_what;
    int m_formatVersion;
    bool m_readOnly;
    bool m_writable = true;
    quint64 m_saves = 0;
    std::shared_ptr<Writer> m_writer;
};
