#pragma once

#include <curl/curl.h>

#include "Engine/Core/LibraryHandle.h"
#include "Engine/Net/Http.h"

namespace Engine {

// One exchange through curl. Game code has no need of it.
class HttpTransfer {
public:
    using Connections = std::shared_ptr<CURLM>;

    // Makes the connections when there are none yet.
    HttpTransfer(HttpRequest request, Connections& connections);
    ~HttpTransfer();

    // Does what can be done for every transfer without waiting.
    static void Advance(const Connections& connections);
    bool HasFinished() const { return _finished; }
    const HttpResponse& Response() const { return _response; }

    bool delivered = false;

private:
    static size_t Receive(const char* bytes, size_t size, size_t count, void* transfer);
    void Configure();
    void Finish(CURLcode code);

    const HttpRequest _request;
    HttpResponse _response;
    bool _finished = false;
    Connections _connections;
    LibraryHandle<curl_slist, curl_slist_free_all> _headers;
    LibraryHandle<CURL, curl_easy_cleanup> _curl;
};

}  // namespace Engine
