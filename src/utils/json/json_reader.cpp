#include "utils/json/json_reader.h"

#include "utils/json/decimal.h"
#include "utils/json/format_error.h"
#include "utils/json/linked_map.h"

#include <charconv>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

class Parser {
public:
    explicit Parser(QByteArrayView json)
        : m_begin(json.data())
        , m_pos(json.data())
        , m_end(json.data() + json.size()) {}

    JsonValue parseDocument() {
        // A byte order mark is no part of the JSON; some servers send one.
        if (m_end - m_pos >= 3 && uchar(m_pos[0]) == 0xEF && uchar(m_pos[1]) == 0xBB &&
            uchar(m_pos[2]) == 0xBF) {
            m_pos += 3;
        }
        skipWhitespace();
        JsonValue value = parseValue(0);
        skipWhitespace();
        if (m_pos != m_end)
            fail(u"unexpected text after the value"_s);
        return value;
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        throw FormatError(u"Invalid JSON at offset %1: %2"_s.arg(m_pos - m_begin).arg(what));
    }

    void skipWhitespace() {
        while (m_pos != m_end &&
               (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t')) {
            ++m_pos;
        }
    }

    void expectLiteral(const char* literal, qsizetype size) {
        if (m_end - m_pos < size || std::memcmp(m_pos, literal, size_t(size)) != 0)
            fail(u"unknown literal"_s);
        m_pos += size;
    }

    JsonValue parseValue(int depth) {
        if (m_pos == m_end)
            fail(u"a value was expected"_s);
        switch (*m_pos) {
        case '{':
            return parseObject(depth + 1);
        case '[':
            return parseList(depth + 1);
        case '"':
            return parseString();
        case 't':
            expectLiteral("true", 4);
            return true;
        case 'f':
            expectLiteral("false", 5);
            return false;
        case 'n':
            expectLiteral("null", 4);
            return nullptr;
        default:
            if (*m_pos == '-' || (*m_pos >= '0' && *m_pos <= '9'))
                return parseNumber();
            fail(u"a value was expected"_s);
        }
    }

    JsonValue parseObject(int depth) {
        if (depth > JsonReader::maxDepth)
            fail(u"nested too deeply"_s);
        ++m_pos; // '{'
        LinkedMap object;
        skipWhitespace();
        if (m_pos != m_end && *m_pos == '}') {
            ++m_pos;
            return object;
        }
        while (true) {
            if (m_pos == m_end || *m_pos != '"')
                fail(u"a key was expected"_s);
            QString key = parseString();
            skipWhitespace();
            if (m_pos == m_end || *m_pos != ':')
                fail(u"':' was expected"_s);
            ++m_pos;
            skipWhitespace();
            object.insert(key, parseValue(depth));
            skipWhitespace();
            if (m_pos != m_end && *m_pos == ',') {
                ++m_pos;
                skipWhitespace();
                continue;
            }
            if (m_pos != m_end && *m_pos == '}') {
                ++m_pos;
                return object;
            }
            fail(u"',' or '}' was expected"_s);
        }
    }

    JsonValue parseList(int depth) {
        if (depth > JsonReader::maxDepth)
            fail(u"nested too deeply"_s);
        ++m_pos; // '['
        JsonList list;
        skipWhitespace();
        if (m_pos != m_end && *m_pos == ']') {
            ++m_pos;
            return list;
        }
        while (true) {
            list.append(parseValue(depth));
            skipWhitespace();
            if (m_pos != m_end && *m_pos == ',') {
                ++m_pos;
                skipWhitespace();
                continue;
            }
            if (m_pos != m_end && *m_pos == ']') {
                ++m_pos;
                return list;
            }
            fail(u"',' or ']' was expected"_s);
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    QString parseString() {
        ++m_pos; // opening quote
        // Fast path: plain ASCII without escapes, the common case for keys and symbols.
        const char* start = m_pos;
        bool plain = true;
        const char* scan = m_pos;
        while (scan != m_end && *scan != '"') {
            const uchar c = uchar(*scan);
            if (c == '\\' || c >= 0x80) {
                plain = false;
                break;
            }
            if (c < 0x20) {
                m_pos = scan;
                fail(u"a control character inside a text"_s);
            }
            ++scan;
        }
        if (plain) {
            if (scan == m_end) {
                m_pos = scan;
                fail(u"a text was not closed"_s);
            }
            m_pos = scan + 1;
            return QString::fromLatin1(start, scan - start);
        }

        QString result = QString::fromLatin1(start, scan - start);
        m_pos = scan;
        while (true) {
            // A run of bytes up to the next quote, escape or control character.
            const char* run = m_pos;
            while (m_pos != m_end && *m_pos != '"' && *m_pos != '\\' && uchar(*m_pos) >= 0x20)
                ++m_pos;
            if (m_pos != run)
                result += QString::fromUtf8(run, m_pos - run);
            if (m_pos == m_end)
                fail(u"a text was not closed"_s);
            if (*m_pos == '"') {
                ++m_pos;
                return result;
            }
            if (uchar(*m_pos) < 0x20)
                fail(u"a control character inside a text"_s);
            // An escape.
            ++m_pos;
            if (m_pos == m_end)
                fail(u"a text was not closed"_s);
            switch (*m_pos++) {
            case '"':
                result += u'"';
                break;
            case '\\':
                result += u'\\';
                break;
            case '/':
                result += u'/';
                break;
            case 'b':
                result += u'\b';
                break;
            case 'f':
                result += u'\f';
                break;
            case 'n':
                result += u'\n';
                break;
            case 'r':
                result += u'\r';
                break;
            case 't':
                result += u'\t';
                break;
            case 'u': {
                if (m_end - m_pos < 4)
                    fail(u"an incomplete \\u escape"_s);
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexDigit(m_pos[i]);
                    if (digit < 0)
                        fail(u"an incomplete \\u escape"_s);
                    code = code * 16 + digit;
                }
                m_pos += 4;
                // UTF-16 code units go in as they are; a pair of escapes forms one character.
                result += QChar(char16_t(code));
                break;
            }
            default:
                --m_pos;
                fail(u"an unknown escape"_s);
            }
        }
    }

    JsonValue parseNumber() {
        const char* start = m_pos;
        if (*m_pos == '-')
            ++m_pos;
        const auto digits = [this] {
            const char* from = m_pos;
            while (m_pos != m_end && *m_pos >= '0' && *m_pos <= '9')
                ++m_pos;
            return m_pos - from;
        };
        const char* integerStart = m_pos;
        const qsizetype integerDigits = digits();
        if (integerDigits == 0)
            fail(u"a digit was expected"_s);
        if (*integerStart == '0' && integerDigits > 1) {
            m_pos = integerStart + 1;
            fail(u"a number with a leading zero"_s);
        }
        bool isInteger = true;
        if (m_pos != m_end && *m_pos == '.') {
            ++m_pos;
            isInteger = false;
            if (digits() == 0)
                fail(u"a digit was expected after '.'"_s);
        }
        if (m_pos != m_end && (*m_pos == 'e' || *m_pos == 'E')) {
            ++m_pos;
            isInteger = false;
            if (m_pos != m_end && (*m_pos == '+' || *m_pos == '-'))
                ++m_pos;
            if (digits() == 0)
                fail(u"a digit was expected in the exponent"_s);
        }

        if (isInteger) {
            qint64 value = 0;
            const auto [end, error] = std::from_chars(start, m_pos, value);
            if (error == std::errc() && end == m_pos)
                return value;
            // Too large for an integer: kept as a real, as other readers do.
        }
        return Decimal::read(std::string_view(start, size_t(m_pos - start)));
    }

    const char* m_begin;
    const char* m_pos;
    const char* m_end;
};

} // namespace

JsonValue JsonReader::parse(QByteArrayView json) {
    return Parser(json).parseDocument();
}
