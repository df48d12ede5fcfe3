/*
 * Translates an announcement between JSON, its optional fields and the values QML reads.
 * RecordReader fills the fields, RecordWriter::value turns them back into JSON, and QmlValue::of
 * adapts them for the property getters, so the handling of absent values lies in those helpers.
 */
#include "data/model/letter_response.h"

#include "data/model/qml_value.h"
#include "data/model/record_reader.h"
#include "data/model/record_writer.h"

using namespace Qt::StringLiterals;

LetterResponse LetterResponse::fromJson(const LinkedMap& json) {
    const RecordReader read(json, u"LetterResponse");
    return LetterResponse({
        .id = read.optionalInteger(u"id"),
        .name = read.optionalText(u"name"),
        .description = read.optionalText(u"description"),
        .link = read.optionalText(u"link"),
        .image = read.optionalText(u"image"),
        .isActive = read.optionalBool(u"isActive"),
        .createdAt = read.optionalText(u"createdAt"),
    });
}

LinkedMap LetterResponse::toJson() const {
    using RecordWriter::value;
    LinkedMap json;
    // Each key is inserted whether or not its field is set, so the keys and their order stay the
    // same for every letter.
    json.insert(u"id"_s, value(m_fields.id));
    json.insert(u"name"_s, value(m_fields.name));
    json.insert(u"description"_s, value(m_fields.description));
    json.insert(u"link"_s, value(m_fields.link));
    json.insert(u"image"_s, value(m_fields.image));
    json.insert(u"isActive"_s, value(m_fields.isActive));
    json.insert(u"createdAt"_s, value(m_fields.createdAt));
    return json;
}

// Returned as a QVariant because a plain integer has no spare value for "absent": 0 could be a
// real id.
QVariant LetterResponse::qmlId() const {
    return QmlValue::of(m_fields.id);
}

QString LetterResponse::qmlName() const {
    return QmlValue::of(m_fields.name);
}

QString LetterResponse::qmlDescription() const {
    return QmlValue::of(m_fields.description);
}

QString LetterResponse::qmlLink() const {
    return QmlValue::of(m_fields.link);
}

QString LetterResponse::qmlImage() const {
    return QmlValue::of(m_fields.image);
}

// As with the id, a bare bool would make a missing flag look like false.
QVariant LetterResponse::qmlIsActive() const {
    return QmlValue::of(m_fields.isActive);
}

QString LetterResponse::qmlCreatedAt() const {
    return QmlValue::of(m_fields.createdAt);
}
