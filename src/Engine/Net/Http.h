#pragma once

#include <memory>

#include "Engine/Core/Callback.h"
#include "Engine/Net/Url.h"

namespace Engine {

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // http or https; so must be every address that it redirects to.
    std::string url;
    // For a form, Url::Encode(form).
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    // Real seconds for the whole exchange.
    float timeoutSeconds = 5;
    // A longer answer is a failure.
    size_t maxBytes = 4 << 20;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    // 0 when no whole answer came.
    int status = 0;
    // Also for an error status.
    std::string body;
    // Why it failed: no connection, a time-out, too long an answer, or a status from 400 on.
    std::string error;
};

// A request that a routine awaits. It is abandoned when the last copy goes, as it does with a stopped routine.
class HttpCall {
public:
    explicit HttpCall(const HttpRequest& request);

    bool IsDone() const;
    // Once it is done.
    const HttpResponse& Response() const;

private:
    std::shared_ptr<class HttpTransfer> _transfer;
};

// No frame waits for the network, and nothing is logged here. An answer comes once, in a later step.
namespace Http {

// The request is abandoned when the callback's owner goes.
void Send(const HttpRequest& request, Callback<const HttpResponse&> onAnswer);
// Some request is still under way.
bool IsBusy();

}  // namespace Http
}  // namespace Engine
