#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// Numbers for scripts and spreadsheets: the shortest plain decimal that reads back as the same
// double, never the exponent form (0.0000121271, not 1.21271e-05; 82500, not 82500.0). Not a
// number and the infinities are written "nan", "inf" and "-inf".
[[nodiscard]] QString plainNumber(double value);

// A JSON document laid out as QJsonDocument::Indented lays it out (four spaces a level, the keys
// of an object in their sorted order, a line feed at the end), with every number written by
// plainNumber(); a number that is not finite becomes null, as JSON has no such numbers.
[[nodiscard]] QByteArray indentedJson(const QJsonValue& document);
