/*
 * Turns the text form of a fault into a Fault and back. Parsing cuts the count off the end, splits
 * the rest at the first colon and then matches the kind. Kinds that take an argument return from
 * their own branch; the others fall through to a shared check that refuses one.
 */
#include "fault.h"

#include <QHttpServerResponder>
#include <QMetaEnum>

using namespace Qt::StringLiterals;

namespace {

// Both bounds are inclusive. Text that is not a whole number, empty text included, gives nothing.
std::optional<int> parseCount(const QString& text, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace

bool Fault::isSendableStatus(int status) {
    // The HTTP server knows the reason phrases of its own status list only (up to 511).
    return status >= 400 && status <= 511 &&
           QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(status) != nullptr;
}

std::optional<Fault> Fault::parse(const QString& text, QString* error) {
    QString rest = text.trimmed();
    Fault fault;

    // The last @ starts the count, so "404@2@3" takes 3 as the count and then fails on the unknown
    // kind "404@2".
    const qsizetype at = rest.lastIndexOf(u'@');
    if (at >= 0) {
        const auto times = parseCount(rest.mid(at + 1), 1, 1'000'000);
        if (!times) {
            *error = u"\"%1\": the count after @ must be a whole number from 1"_s.arg(text);
            return std::nullopt;
        }
        fault.remaining = times;
        rest.truncate(at);
    }

    const qsizetype colon = rest.indexOf(u':');
    // Only the kind is lower-cased: "DELAY:3" is accepted, "redirect:Same" is refused.
    const QString kind = (colon >= 0 ? rest.left(colon) : rest).toLower();
    const QString arg = colon >= 0 ? rest.mid(colon + 1) : QString();
    // Tells "close:" from "close". The argument is empty in both, but a bare colon still counts as
    // giving one.
    const bool hasArg = colon >= 0;

    // The range is wider than what can be sent, so that 599 gets a message about the status, while
    // 200 falls through to the unknown fault error.
    if (const auto status = parseCount(kind, 400, 599)) {
        if (!isSendableStatus(*status)) {
            *error = u"\"%1\": the server cannot send status %2"_s.arg(text).arg(*status);
            return std::nullopt;
        }
        fault.kind = Kind::Status;
        fault.status = *status;
    } else if (kind == u"empty"_s) {
        fault.kind = Kind::EmptyBody;
    } else if (kind == u"null"_s) {
        fault.kind = Kind::JsonNull;
    } else if (kind == u"malformed"_s) {
        fault.kind = Kind::MalformedJson;
    } else if (kind == u"shape"_s) {
        fault.kind = Kind::WrongShape;
    } else if (kind == u"close"_s) {
        fault.kind = Kind::CloseConnection;
    } else if (kind == u"delay"_s) {
        // Plain "delay" leaves the argument empty, which does not parse, so the seconds are
        // mandatory; 0 is accepted.
        const auto seconds = parseCount(arg, 0, maxDelaySeconds);
        if (!seconds) {
            *error = u"\"%1\": delay needs seconds from 0 to %2, as in delay:3"_s.arg(text).arg(
                maxDelaySeconds);
            return std::nullopt;
        }
        fault.kind = Kind::Delay;
        fault.delaySeconds = *seconds;
        // Returns here because the check after the chain would refuse the argument.
        return fault;
    } else if (kind == u"redirect"_s) {
        if (!hasArg || arg == u"same"_s) {
            fault.kind = Kind::RedirectSameOrigin;
            return fault;
        }
        if (arg == u"other"_s) {
            fault.kind = Kind::RedirectOtherOrigin;
            return fault;
        }
        *error = u"\"%1\": redirect takes :same or :other"_s.arg(text);
        return std::nullopt;
    } else {
        *error = u"\"%1\": unknown fault; use a status 400-599, empty, null, malformed, shape, "
                 "delay:N, close, redirect[:same] or redirect:other"_s.arg(text);
        return std::nullopt;
    }

    // Reached only by the kinds that stand alone, so "404:1" and "empty:" end here.
    if (hasArg) {
        *error = u"\"%1\": %2 takes no argument"_s.arg(text, kind);
        return std::nullopt;
    }
    return fault;
}

QString Fault::toString() const {
    QString text;
    switch (kind) {
    case Kind::Status:
        text = QString::number(status);
        break;
    case Kind::EmptyBody:
        text = u"empty"_s;
        break;
    case Kind::JsonNull:
        text = u"null"_s;
        break;
    case Kind::MalformedJson:
        text = u"malformed"_s;
        break;
    case Kind::WrongShape:
        text = u"shape"_s;
        break;
    case Kind::Delay:
        text = u"delay:%1"_s.arg(delaySeconds);
        break;
    case Kind::CloseConnection:
        text = u"close"_s;
        break;
    case Kind::RedirectSameOrigin:
        text = u"redirect:same"_s;
        break;
    case Kind::RedirectOtherOrigin:
        text = u"redirect:other"_s;
        break;
    }
    // This is the count still left, not the one first set: "delay:2@3" reads "delay:2@2" after one
    // request.
    if (remaining)
        text += u"@%1"_s.arg(*remaining);
    return text;
}
