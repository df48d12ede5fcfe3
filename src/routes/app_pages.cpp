/*
 * Builds the table that ties each route name to a QML address and a function that prepares
 * controllers, and hands it to the navigator. Building the table runs none of these functions;
 * they are only stored in it, and each takes the registry as its argument when called.
 */
#include "routes/app_pages.h"

#include "core/settings/run_options.h"
#include "presentation/binding/alert_editor_page_binding.h"
#include "presentation/binding/alerts_page_binding.h"
#include "presentation/binding/currency_board_chart_page_binding.h"
#include "presentation/binding/currency_board_detail_page_binding.h"
#include "presentation/binding/currency_board_page_binding.h"
#include "presentation/binding/splash_page_binding.h"

using namespace Qt::StringLiterals;

namespace {

QUrl page(const QString& type) {
    // The type must match the QML file name exactly, as nothing here checks it: SplashPage gives
    // qrc:/Zolvek/SplashPage.qml.
    return QUrl(u"qrc:/Zolvek/"_s + type + u".qml"_s);
}

} // namespace

QList<Navigator::Route> AppPages::pages(const RunOptions& options) {
    // The lambdas capture by value because the table outlives this call and options is only a
    // reference. Bindings that need just the registry are given by address, and pages with an
    // empty last field have no binding.
    return {
        {QString::fromLatin1(splash), page(u"SplashPage"_s),
         [delay = options.splashDelay](ControllerRegistry& controllers) {
             SplashPageBinding::dependencies(controllers, delay);
         }},
        {QString::fromLatin1(currencyBoardPage), page(u"CurrencyBoardPage"_s),
         [options](ControllerRegistry& controllers) {
             CurrencyBoardPageBinding::dependencies(controllers, options);
         }},
        {QString::fromLatin1(aboutUsPage), page(u"AboutUsPage"_s), {}},
        {QString::fromLatin1(contactUsPage), page(u"ContactUsPage"_s), {}},
        {QString::fromLatin1(termsAndConditionsPage), page(u"TermsAndConditionsPage"_s), {}},
        {QString::fromLatin1(currencyBoardDetailPage), page(u"CurrencyBoardDetailPage"_s),
         &CurrencyBoardDetailPageBinding::dependencies},
        {QString::fromLatin1(currencyBoardChartPage), page(u"CurrencyBoardChartPage"_s),
         [options](ControllerRegistry& controllers) {
             CurrencyBoardChartPageBinding::dependencies(controllers, options);
         }},
        {QString::fromLatin1(alertsPage), page(u"AlertsPage"_s), &AlertsPageBinding::dependencies},
        {QString::fromLatin1(alertEditorPage), page(u"AlertEditorPage"_s),
         &AlertEditorPageBinding::dependencies},
    };
}

void AppPages::install(Navigator& navigator, const RunOptions& options) {
    // The routes hold their own copies of the options, so a later change to options does not reach
    // them.
    navigator.setRoutes(pages(options));
}
