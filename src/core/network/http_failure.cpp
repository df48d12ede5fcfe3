/*
 * Builds the exception that carries a failed request and its one-line log text. The constructor
 * stores the parts, then describe() joins them, naming the kind through kindName(), and the result
 * is kept as UTF-8 for what().
 */
#include "core/network/http_failure.h"

using namespace Qt::StringLiterals;

HttpFailure::HttpFailure(Kind kind, QString path, std::optional<QString> message,
                         std::optional<HttpResponse> response, QString cause)
    : m_kind(kind)
    , m_path(std::move(path))
    , m_message(std::move(message))
    , m_response(std::move(response))
    , m_cause(std::move(cause)) {
    // Runs in the body because describe() reads the members set above; what() is noexcept and
    // returns a pointer into m_what, so the text must already exist.
    m_what = describe().toUtf8();
}

QString HttpFailure::kindName(Kind kind) {
    switch (kind) {
    case Kind::connectionTimeout:
        return u"connection timeout"_s;
    case Kind::sendTimeout:
        return u"send timeout"_s;
    case Kind::receiveTimeout:
        return u"receive timeout"_s;
    case Kind::badCertificate:
        return u"bad certificate"_s;
    case Kind::badResponse:
        return u"bad response"_s;
    case Kind::cancel:
        return u"cancel"_s;
    case Kind::connectionError:
        return u"connection error"_s;
    case Kind::unknown:
        return u"unknown"_s;
    }
    return {};
}

QString HttpFailure::describe() const {
    QString text = u"HttpFailure ["_s + kindName(m_kind) + u"]"_s;
    if (m_message)
        text += u": "_s + *m_message;
    if (!m_cause.isEmpty())
        text += u" ("_s + m_cause + u')';
    if (m_response)
        text += u" status "_s + QString::number(m_response->statusCode);
    text += u" path "_s + m_path;
    return text;
}
