#pragma once

#include "platform/navigator.h"

#include <QList>
#include <QString>

class ControllerRegistry;
struct RunOptions;

// The route table: every page of the application by name, the QML file that shows it and the
// binding that prepares its controllers.
class AppPages {
public:
    AppPages() = delete;

    static constexpr auto splash = "/";
    static constexpr auto currencyBoardPage = "/currency_board_page";
    static constexpr auto aboutUsPage = "/about_us_page";
    static constexpr auto contactUsPage = "/contact_us_page";
    static constexpr auto termsAndConditionsPage = "/terms_and_conditions_page";
    static constexpr auto currencyBoardDetailPage = "/currency_board_detail_page";
    static constexpr auto currencyBoardChartPage = "/currency_board_chart_page";
    static constexpr auto alertsPage = "/alerts_page";
    static constexpr auto alertEditorPage = "/alert_editor_page";

    // The routes in table order; the bindings take the run's timings from options.
    [[nodiscard]] static QList<Navigator::Route> pages(const RunOptions& options);

    // Gives the navigator the application's routes.
    static void install(Navigator& navigator, const RunOptions& options);
};
