/*
 * Keeps the requests of the current world in one client, which moves them on in the Deliveries
 * phase and then calls back with the answers. The client holds transfers weakly; the HttpCall
 * copies own them, so a transfer ends when the last copy goes.
 */
#include "Engine/Net/Http.h"

#include "Engine/Core/World.h"
#include "Engine/Net/HttpTransfer.h"

namespace Engine {
namespace {

class HttpClient : public System {
public:
    struct Awaited {
        HttpCall call;
        Callback<const HttpResponse&> onAnswer;
    };

    std::shared_ptr<HttpTransfer> Start(const HttpRequest& request) {
        auto transfer = std::make_shared<HttpTransfer>(request, _connections);
        transfers.push_back(transfer);
        return transfer;
    }

    void Step(Phase phase) override {
        if (phase != Phase::Deliveries || transfers.empty()) return;
        // Dropping an entry whose callback is gone frees its HttpCall, so the request can end
        // before more work is done on it.
        std::erase_if(awaited, [](const Awaited& entry) { return !entry.onAnswer; });
        if (_connections) HttpTransfer::Advance(_connections);
        std::erase_if(transfers, [](const std::weak_ptr<HttpTransfer>& weak) {
            const std::shared_ptr<HttpTransfer> transfer = weak.lock();
            // The single = is meant: it marks a finished transfer as delivered and takes it off
            // the list. IsDone therefore changes during this phase, not in between.
            return !transfer || (transfer->delivered = transfer->HasFinished());
        });
        // The list is emptied first because a callback may call Send, which adds to awaited and
        // would upset a loop over it.
        for (Awaited& entry : std::exchange(awaited, {})) {
            if (entry.call.IsDone()) {
                entry.onAnswer(entry.call.Response());
            } else {
                awaited.push_back(std::move(entry));
            }
        }
    }

    std::vector<std::weak_ptr<HttpTransfer>> transfers;
    std::vector<Awaited> awaited;

private:
    HttpTransfer::Connections _connections;
};

}  // namespace

HttpCall::HttpCall(const HttpRequest& request) : _transfer(World::Get<HttpClient>().Start(request)) {}
bool HttpCall::IsDone() const { return _transfer->delivered; }
const HttpResponse& HttpCall::Response() const { return _transfer->Response(); }

void Http::Send(const HttpRequest& request, Callback<const HttpResponse&> onAnswer) {
    World::Get<HttpClient>().awaited.push_back({HttpCall(request), std::move(onAnswer)});
}

// An abandoned request still counts until the next Deliveries phase removes it.
bool Http::IsBusy() { return !World::Get<HttpClient>().transfers.empty(); }

}  // namespace Engine
