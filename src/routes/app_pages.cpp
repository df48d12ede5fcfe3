#include "app_pages.h"

#include "presentation/binding/currency_board_chart_page_binding.h"
#include "presentation/binding/currency_board_detail_page_binding.h"
#include "presentation/binding/currency_board_page_binding.h"
#include "presentation/binding/splash_page_binding.h"

using namespace Qt::StringLiterals;

namespace {

QUrl page(const QString& type) {
    return QUrl(u"qrc:/Zolvek/"_s + type + u".qml"_s);
}

// >>> The board route's binding (CurrencyBoardPageBinding) goes here. Until it exists the board
// page opens without a controller registered for it.
AppPages::Binding currencyBoardPageBinding() {
    return &CurrencyBoardPageBinding::dependencies;
}
// <<<

} // namespace

QList<Navigator::Route> AppPages::pages(Binding boardBinding) {
    return {
        {QString::fromLatin1(splash), page(u"SplashPage"_s), &SplashPageBinding::dependencies},
        {QString::fromLatin1(currencyBoardPage), page(u"CurrencyBoardPage"_s),
         std::move(boardBinding)},
        {QString::fromLatin1(aboutUsPage), page(u"AboutUsPage"_s), {}},
        {QString::fromLatin1(contactUsPage), page(u"ContactUsPage"_s), {}},
        {QString::fromLatin1(termsAndConditionsPage), page(u"TermsAndConditionsPage"_s), {}},
        {QString::fromLatin1(currencyBoardDetailPage), page(u"CurrencyBoardDetailPage"_s),
         &CurrencyBoardDetailPageBinding::dependencies},
        {QString::fromLatin1(currencyBoardChartPage), page(u"CurrencyBoardChartPage"_s),
         &CurrencyBoardChartPageBinding::dependencies},
    };
}

void AppPages::install(Navigator& navigator) {
    navigator.setRoutes(pages(currencyBoardPageBinding()));
}
