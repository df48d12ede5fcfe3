#pragma once

class HttpRequest;
class HttpFailure;
struct HttpResponse;

// One link of the HTTP client's interceptor chain. Each step may change what it is given and
// then returns, which passes it on to the next interceptor. An exception thrown by a step ends
// the request as a failure of kind unknown.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;

    // Before the request is sent.
    virtual void onRequest(HttpRequest& request) { (void)request; }
    // For an answer with a status of 200 to 299.
    virtual void onResponse(HttpResponse& response) { (void)response; }
    // For every failure, before it reaches the caller.
    virtual void onError(HttpFailure& failure) { (void)failure; }
};
