#pragma once

#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>

#include <optional>

// The announcements ("letters") the service hands out at random: with a picture and without,
// with an inactive picture, with an https link and without, and one with a long description.
class LetterCatalogue {
public:
    struct Letter {
        int id = 0;
        QString name;
        QString description;
        QString link;
        bool hasPicture = false;
        std::optional<bool> isActive;
        QString createdAt;
    };

    // seed: the order in which letters come; pinned: always answer that letter.
    LetterCatalogue(quint64 seed, std::optional<int> pinned);

    // The next letter as JSON; picture addresses start with imageBase.
    [[nodiscard]] QJsonObject next(const QUrl& imageBase);

    [[nodiscard]] static const QList<Letter>& letters();
    [[nodiscard]] static const Letter* find(int id);

private:
    QRandomGenerator m_random;
    std::optional<int> m_pinned;
};
