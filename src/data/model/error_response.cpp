/*
 * Reads and writes error records, and turns a failed HTTP request into one. The conversion tries
 * its sources from the most to the least specific: a body object that reads as a full record,
 * single values picked from an object that doesn't, JSON carried inside a text body, the raw text,
 * and last the failure's own message. Each path ends in an ErrorResponse, and displayMessage then
 * takes the user's text from the nested ApiError.
 */
#include "data/model/error_response.h"

#include "core/network/http_failure.h"
#include "data/model/record_reader.h"
#include "data/model/record_writer.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"

using namespace Qt::StringLiterals;

// ApiError

ApiError ApiError::fromJson(const LinkedMap& json) {
    const RecordReader read(json, u"ApiError");
    return ApiError({
        .statusCode = read.optionalInteger(u"statusCode"),
        .message = read.optionalText(u"message"),
        .error = read.optionalText(u"error"),
    });
}

LinkedMap ApiError::toJson() const {
    using RecordWriter::value;
    LinkedMap json;
    json.insert(u"statusCode"_s, value(m_fields.statusCode));
    json.insert(u"message"_s, value(m_fields.message));
    json.insert(u"error"_s, value(m_fields.error));
    return json;
}

// ErrorResponse

ErrorResponse ErrorResponse::fromJson(const LinkedMap& json) {
    const RecordReader read(json, u"ErrorResponse");
    return ErrorResponse({
        .statusCode = read.optionalInteger(u"statusCode"),
        .timestamp = read.optionalText(u"timestamp"),
        .path = read.optionalText(u"path"),
        .error = read.optionalRecord<ApiError>(u"error"),
    });
}

LinkedMap ErrorResponse::toJson() const {
    using RecordWriter::value;
    LinkedMap json;
    json.insert(u"statusCode"_s, value(m_fields.statusCode));
    json.insert(u"timestamp"_s, value(m_fields.timestamp));
    json.insert(u"path"_s, value(m_fields.path));
    json.insert(u"error"_s, value(m_fields.error));
    return json;
}

QString ErrorResponse::displayMessage() const {
    // A missing ApiError and an ApiError without a message both give the empty text, so a caller
    // can't tell the two cases apart.
    return m_fields.error ? m_fields.error->message().value_or(QString()) : QString();
}

std::optional<QString> ErrorResponse::_extractMessageFromMap(const LinkedMap& json) {
    // The order of the keys is their priority. A null counts as absent: {"message": null, "msg":
    // "Busy"} gives "Busy".
    const auto firstPresent =
        [](const LinkedMap& map,
           std::initializer_list<QStringView> keys) -> std::optional<QString> {
        for (const QStringView key : keys) {
            if (const auto value = map.find(key); value && !value->isNull())
                return value->toText();
        }
        return std::nullopt;
    };
    if (auto message = firstPresent(
            json, {u"message", u"msg", u"detail", u"error_description", u"errorMessage"}))
        return message;
    // Reached only when no top-level key had a value. For {"error": {"detail": "Expired"}} the
    // result is "Expired"; an "error" that is not an object gives no message here.
    if (const auto error = json.find(u"error"); error && error->isObject())
        return firstPresent(error->toObject(), {u"message", u"detail", u"error"});
    return std::nullopt;
}

ErrorResponse ErrorResponse::fromHttpFailure(const HttpFailure& failure) {
    // The status exists only when a response arrived, whereas the path comes from the failure
    // itself and is there either way.
    const std::optional<qint64> status =
        failure.response() ? std::optional<qint64>(failure.response()->statusCode) : std::nullopt;
    const JsonValue body = failure.response() ? failure.response()->body : JsonValue();
    const QString path = failure.path();

    if (body.isObject()) {
        try {
            // A body that reads as a record is returned as it stands; the HTTP status and path are
            // not filled in where it leaves them out.
            return fromJson(body.toObject());
        } catch (const FormatError&) {
            // Not an ErrorResponse (an "error" that is a text, say): keep what can be used.
            const std::optional<JsonValue> error = body.toObject().find(u"error");
            // The HTTP status goes into both the record and its ApiError, whatever status the body
            // may have claimed.
            return ErrorResponse({
                .statusCode = status,
                .timestamp = std::nullopt,
                .path = path,
                .error = ApiError({
                    .statusCode = status,
                    .message = _extractMessageFromMap(body.toObject()),
                    .error =
                        error && !error->isNull() ? std::optional(error->toText()) : std::nullopt,
                }),
            });
        }
    }

    // An empty text is no body: it has nothing to tell the user, the failure's own message has.
    if (body.isString() && !body.toString().trimmed().isEmpty()) {
        // Parsing and fromJson share one try, so a failure in either falls through to the raw
        // text. Valid JSON that is not an object, such as [1], gets there without an exception.
        try {
            const JsonValue decoded = JsonReader::parse(body.toString().toUtf8());
            if (decoded.isObject())
                return fromJson(decoded.toObject());
        } catch (const FormatError&) {
            // Not JSON, or not an ErrorResponse: the text itself is the message.
        }
        // Trimming served only the emptiness test; the message keeps the body's own surrounding
        // whitespace.
        return ErrorResponse({
            .statusCode = status,
            .timestamp = std::nullopt,
            .path = path,
            .error = ApiError({.statusCode = status, .message = body.toString(), .error = {}}),
        });
    }

    // Left for a failure without a usable body: a 502 whose body is only spaces ends here with
    // status 502 and the failure's message. The fixed text steps in only when that message is
    // absent, not when it is empty.
    return ErrorResponse({
        .statusCode = status,
        .timestamp = std::nullopt,
        .path = path,
        .error = ApiError({
            .statusCode = status,
            .message = failure.message().value_or(u"Unknown error"_s),
            .error = {},
        }),
    });
}
