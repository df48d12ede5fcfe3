/*
 * Holds one announcement whose fields may each be absent, and offers it to both C++ and QML. C++
 * getters return the optionals themselves, so a missing value stays distinct from an empty one.
 * The QML properties go through separate private getters, because QML can't read a std::optional
 * directly.
 */
#pragma once

#include "utils/json/linked_map.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The announcement shown in the letter banner.
class LetterResponse {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString name READ qmlName)
    Q_PROPERTY(QString description READ qmlDescription)
    Q_PROPERTY(QString link READ qmlLink)
    Q_PROPERTY(QString image READ qmlImage)
    Q_PROPERTY(QVariant isActive READ qmlIsActive)
    Q_PROPERTY(QString createdAt READ qmlCreatedAt)

public:
    // The designated initializers in fromJson must follow this order, and toJson lists its keys in
    // the same one; a new field needs adding in both.
    struct Fields {
        std::optional<qint64> id{};
        std::optional<QString> name{};
        std::optional<QString> description{};
        std::optional<QString> link{};
        std::optional<QString> image{};
        std::optional<bool> isActive{};
        // Kept as sent, not parsed.
        std::optional<QString> createdAt{};
    };

    // Leaves every field absent, which differs from a letter holding empty texts.
    LetterResponse() = default;
    explicit LetterResponse(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field has the wrong type.
    [[nodiscard]] static LetterResponse fromJson(const LinkedMap& json);
    // Keys in the order of Fields.
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] std::optional<qint64> id() const { return m_fields.id; }
    [[nodiscard]] const std::optional<QString>& name() const { return m_fields.name; }
    [[nodiscard]] const std::optional<QString>& description() const { return m_fields.description; }
    [[nodiscard]] const std::optional<QString>& link() const { return m_fields.link; }
    [[nodiscard]] const std::optional<QString>& image() const { return m_fields.image; }
    [[nodiscard]] std::optional<bool> isActive() const { return m_fields.isActive; }
    [[nodiscard]] const std::optional<QString>& createdAt() const { return m_fields.createdAt; }

private:
    // These can stay private: the code moc generates for Q_GADGET is part of the class and may
    // call them. C++ callers use the public getters.
    [[nodiscard]] QVariant qmlId() const;
    [[nodiscard]] QString qmlName() const;
    [[nodiscard]] QString qmlDescription() const;
    [[nodiscard]] QString qmlLink() const;
    [[nodiscard]] QString qmlImage() const;
    [[nodiscard]] QVariant qmlIsActive() const;
    [[nodiscard]] QString qmlCreatedAt() const;

    Fields m_fields;
};

// Lets a letter be stored in a QVariant, which is how such a value is passed to QML. It has to
// follow the complete class.
Q_DECLARE_METATYPE(LetterResponse)
