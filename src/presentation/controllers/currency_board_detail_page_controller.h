#pragma once

#include "data/model/currencies_board_response.h"
#include "platform/controller.h"
#include "presentation/controllers/price_history_chart.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqml.h>
#include <QtQmlIntegration>

class Navigator;

// The state of the detail page: the board row it shows, as the board showed it, whether the
// board's display currency is Toman (whole-number prices), and the row's chart from the local
// price history (`history`). It fetches nothing from the service.
class CurrencyBoardDetailPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail route's binding")

    Q_PROPERTY(CurrenciesBoardResponse currencyBoardData READ currencyBoardData NOTIFY
                   currencyBoardDataChanged)
    Q_PROPERTY(bool isToman READ isToman NOTIFY isTomanChanged)
    // The row's candles from the price history, from "7 d" on.
    Q_PROPERTY(PriceHistoryChart* history READ history CONSTANT)

public:
    explicit CurrencyBoardDetailPageController(Navigator& navigator,
                                               PriceHistoryChart::Dependencies history = {});

    // Reads "currency_board_data" and "is_tmn" from the route's arguments, then the row's
    // history. A missing key or a value of another type is a programming error: it throws
    // std::invalid_argument.
    void onReady() override;
    // Stops the history's refresh.
    void onClose() override;

    [[nodiscard]] const CurrenciesBoardResponse& currencyBoardData() const {
        return m_currencyBoardData;
    }
    [[nodiscard]] bool isToman() const { return m_isToman; }
    [[nodiscard]] PriceHistoryChart* history() { return &m_history; }

    // A price as the page shows it: whole when isToman, else with four decimals (three
    // significant digits below 0.001); an absent price (an undefined value) shows as 0.
    [[nodiscard]] Q_INVOKABLE static QString priceText(const QVariant& price, bool isToman);

    // The share action of the cash (or transfer) entry at index: the report of that entry
    // goes to Utils::shareContent. Returns whether it reached the clipboard.
    Q_INVOKABLE bool shareCash(int index) const;
    Q_INVOKABLE bool shareRemittance(int index) const;

    // The report text: five lines, each ended by a line feed. A floating-point number is
    // written in its shortest round-trip form with one fraction digit kept on whole values
    // (125000.0), a whole number as it is, and an absent (invalid) value as 0.
    [[nodiscard]] Q_INVOKABLE static QString buildPriceReportShareText(const QVariant& price,
                                                                       const QVariant& high,
                                                                       const QVariant& low,
                                                                       const QString& title);
    // The text a floating-point number takes in the report.
    [[nodiscard]] static QString reportNumber(double value);

Q_SIGNALS:
    void currencyBoardDataChanged();
    void isTomanChanged();

private:
    [[nodiscard]] bool share(const PriceQuote& entry) const;

    Navigator& m_navigator;
    CurrenciesBoardResponse m_currencyBoardData;
    bool m_isToman = false;
    PriceHistoryChart m_history;
};

// The board row as the detail and chart controllers hand it to QML, a value type there; known to
// the QML tools through this registration.
struct CurrenciesBoardResponseQml {
    Q_GADGET
    QML_FOREIGN(CurrenciesBoardResponse)
    QML_ANONYMOUS
};
