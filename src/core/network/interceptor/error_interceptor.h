#pragma once

#include "core/network/http_interceptor.h"

// The last link of the chain: passes failures on unchanged. Retries and error records are the
// request executor's work.
class ErrorInterceptor : public HttpInterceptor {
public:
    void onError(HttpFailure& failure) override;
};
