#include "presentation/binding/currency_board_detail_page_binding.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_detail_page_controller.h"

namespace CurrencyBoardDetailPageBinding {

void dependencies(ControllerRegistry& controllers) {
    controllers.lazyPut<CurrencyBoardDetailPageController>(
        [] { return std::make_shared<CurrencyBoardDetailPageController>(Navigator::instance()); });
}

} // namespace CurrencyBoardDetailPageBinding
