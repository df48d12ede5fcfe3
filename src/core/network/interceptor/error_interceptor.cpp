#include "core/network/interceptor/error_interceptor.h"

void ErrorInterceptor::onError(HttpFailure& /*failure*/) {
    // Unchanged: retrying and describing failures is the request executor's work.
}
