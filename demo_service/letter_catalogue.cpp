/*
 * Holds a fixed list of announcements and turns one of them into JSON per call of next(). A pinned
 * letter is answered each time if its id exists; otherwise the seeded generator draws one, so the
 * same seed and the same number of calls give the same sequence.
 */
#include "letter_catalogue.h"

using namespace Qt::StringLiterals;

// The generator takes a 32-bit seed, so the upper half is folded into the lower one by XOR. Seeds
// below 2^32 pass unchanged, but 0x100000001 folds to 0, the same as seed 0.
LetterCatalogue::LetterCatalogue(quint64 seed, std::optional<int> pinned)
    : m_random(static_cast<quint32>(seed ^ (seed >> 32)))
    , m_pinned(pinned) {}

const QList<LetterCatalogue::Letter>& LetterCatalogue::letters() {
    // An empty link and an unset isActive mean that the key is left out of the answer. The list is
    // static, so pointers from find() stay valid.
    static const QList<Letter> all{
        {1, u"Rates refresh every minute"_s,
         u"Prices on the board follow the market and refresh on their own."_s,
         u"https://zolvek.app/news/live-rates"_s, true, true, u"2025-06-28T09:30:00Z"_s},
        {2, u"Gold coins are on the board"_s,
         u"Emami, Azadi, half, quarter and gram coins, priced in Toman."_s,
         u"https://zolvek.app/news/gold-coins"_s, false, true, u"2025-06-21T12:00:00Z"_s},
        {3, u"Holiday hours"_s,
         u"Markets close early on public holidays; the board shows the last prices."_s,
         u"https://zolvek.app/news/holiday-hours"_s, true, false, u"2025-06-14T08:15:00Z"_s},
        {4, u"Share a price report"_s,
         u"Open a currency and share its cash and transfer prices as text."_s, QString(), true,
         std::nullopt, u"2025-06-07T16:45:00Z"_s},
        {5, u"About these prices"_s,
         u"The prices shown here come from a demonstration service that moves them at random "
         "around realistic values every minute. They are not market quotes and must not be "
         "used for trading, accounting or any decision that involves real money. Point Zolvek "
         "at a real finance service to see live prices."_s,
         QString(), false, true, u"2025-05-31T10:00:00Z"_s},
    };
    return all;
}

const LetterCatalogue::Letter* LetterCatalogue::find(int id) {
    for (const Letter& letter : letters()) {
        if (letter.id == id)
            return &letter;
    }
    return nullptr;
}

QJsonObject LetterCatalogue::next(const QUrl& imageBase) {
    const Letter* letter = m_pinned ? find(*m_pinned) : nullptr;
    // Reached without a pin and also with a pinned id that find() does not know. bounded(n) yields
    // 0 to n - 1, so the list must not be empty.
    if (!letter)
        letter = &letters()[m_random.bounded(static_cast<int>(letters().size()))];

    QJsonObject json{
        {u"id"_s, letter->id},
        {u"name"_s, letter->name},
        {u"description"_s, letter->description},
        {u"createdAt"_s, letter->createdAt},
    };
    if (!letter->link.isEmpty())
        json.insert(u"link"_s, letter->link);
    // The path is resolved as a relative URL: a base ending in "/demo/" gives
    // "/demo/letters/1.png", but one ending in "/demo" loses that last part.
    if (letter->hasPicture)
        json.insert(u"image"_s,
                    imageBase.resolved(QUrl(u"letters/%1.png"_s.arg(letter->id))).toString());
    // Tests whether the value is set, not whether it is true: letter 3 sends false, letter 4 sends
    // no key.
    if (letter->isActive)
        json.insert(u"isActive"_s, *letter->isActive);
    return json;
}
