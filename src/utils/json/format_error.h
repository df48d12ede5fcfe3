#pragma once

#include <QString>

#include <stdexcept>

// A value that does not have the shape a reader needs: a JSON text that does not parse, a record
// field of the wrong type, a number that cannot be read. The message names what was wrong.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}

    [[nodiscard]] const QString& message() const { return m_message; }

private:
    QString m_message;
};
