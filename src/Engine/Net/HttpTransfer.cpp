/*
 * Runs one HTTP exchange on a curl handle of its own, inside a multi handle that transfers share.
 * The constructor sets the request up and adds it; Advance then drives the shared handle, Receive
 * collects the body and Finish records the outcome. A request refused at the start is finished at
 * once, so callers learn of it in the same way as of a network failure.
 */
#include "Engine/Net/HttpTransfer.h"

namespace Engine {

HttpTransfer::HttpTransfer(HttpRequest request, Connections& connections) : _request(std::move(request)) {
    // Refused before a handle exists, so the destructor has nothing to remove.
    if (!Url::IsWeb(_request.url)) {
        Finish(CURLE_UNSUPPORTED_PROTOCOL);
        return;
    }
    _curl.reset(curl_easy_init());
    if (!connections) connections.reset(curl_multi_init(), curl_multi_cleanup);
    // Holding a share keeps the multi handle alive until this transfer has left it.
    _connections = connections;
    Configure();
    if (curl_multi_add_handle(_connections.get(), _curl.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    // The handle must leave the multi handle before it is freed, which happens when the members go
    // after this body.
    if (_curl) curl_multi_remove_handle(_connections.get(), _curl.get());
}

void HttpTransfer::Configure() {
    constexpr long kMaxRedirects = 5;
    constexpr long kReadBytes = 256 << 10;
    CURL* curl = _curl.get();
    // Lets Advance get from a handle back to its transfer. curl keeps this address, so the object
    // must stay where it is.
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    curl_easy_setopt(curl, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // curl takes 0 as no limit, so a tiny value becomes 1 ms; 5 seconds become 5000.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(_request.timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up a request waits for its name look-up to end, and the frame with it.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReadBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (_request.method == HttpMethod::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (_request.method == HttpMethod::Post) {
        const std::string contentType = "Content-Type: " + _request.contentType;
        // An empty "Expect:" stops curl from asking leave before it sends a larger body. curl does
        // not copy the list, so _headers keeps it for as long as the handle.
        _headers.reset(curl_slist_append(curl_slist_append(nullptr, "Expect:"), contentType.c_str()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, _headers.get());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        // curl does not copy the body either; it reads from _request, which stays unchanged. The
        // size is given above, so zero bytes in the body do not cut it short.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, _request.body.data());
    }
}

void HttpTransfer::Advance(const Connections& connections) {
    int remaining = 0;
    // Does the work that is ready and returns without waiting for the network.
    curl_multi_perform(connections.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(connections.get(), &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
    }
}

size_t HttpTransfer::Receive(const char* bytes, size_t size, size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as too long. A body of exactly maxBytes still passes.
    if (self._response.body.size() + size * count > self._request.maxBytes) return 0;
    self._response.body.append(bytes, size * count);
    return size * count;
}

void HttpTransfer::Finish(CURLcode code) {
    constexpr int kFirstErrorStatus = 400;
    _finished = true;
    if (code != CURLE_OK) {
        // Replaces the whole response, so a body cut off halfway is dropped and the status is 0.
        _response = {.error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(_curl.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // The body stays: a 404 gives "HTTP 404" along with the page that was sent.
    if (status >= kFirstErrorStatus) _response.error = fmt::format("HTTP {}", status);
}

}  // namespace Engine
