/*
 * Reads and writes a language and currency pair as a JSON object, where either value may be
 * absent.
 */
#include "data/model/pref_lang_response.h"

#include "data/model/record_reader.h"
#include "data/model/record_writer.h"

using namespace Qt::StringLiterals;

PrefLangResponse PrefLangResponse::fromJson(const LinkedMap& json) {
    const RecordReader read(json, u"PrefLangResponse");
    return PrefLangResponse({
        .lang = read.optionalText(u"lang"),
        .currency = read.optionalText(u"currency"),
    });
}

LinkedMap PrefLangResponse::toJson() const {
    LinkedMap json;
    // Both keys are inserted even for an absent field; RecordWriter::value decides what stands
    // there.
    json.insert(u"lang"_s, RecordWriter::value(m_fields.lang));
    json.insert(u"currency"_s, RecordWriter::value(m_fields.currency));
    return json;
}
