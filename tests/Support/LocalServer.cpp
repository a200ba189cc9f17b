/*
 * Serves canned replies over HTTP from a thread of its own and keeps a record of the requests. The
 * test's thread and the handlers share Running, whose mutex guards the replies, the requests and
 * the stopping flag.
 */
#include "Support/LocalServer.h"

#include <httplib.h>

namespace Engine {

struct LocalServer::Running {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the delay, so a test can see a request that is still waiting for its
        // answer.
        requests.push_back({request.method,
                            request.path,
                            request.target,
                            request.get_header_value("Content-Type"),
                            request.body,
                            {request.params.begin(), request.params.end()}});
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        // The wait gives up the mutex, so other requests and Answer can go on; Stop cuts it short.
        wake.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds), [this] { return stopping; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.redirectTo.empty()) response.set_redirect(reply.redirectTo);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LocalServer::LocalServer() : _running(std::make_unique<Running>()) {
    setenv("no_proxy", "127.0.0.1", true);
    httplib::Server& server = _running->server;
    // Holds a plain pointer to Running, which therefore has to outlive the thread; Stop joins it
    // first.
    const auto handle = std::bind_front(&Running::Handle, _running.get());
    server.Get(".*", httplib::Server::Handler(handle)).Post(".*", httplib::Server::Handler(handle));
    // A connection kept open would hold up Stop.
    server.set_keep_alive_max_count(1);
    _running->port = server.bind_to_any_port("127.0.0.1");
    if (_running->port < 0) throw std::runtime_error("cannot open a local port");
    _running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_running->mutex);
    _running->replies[path] = std::move(reply);
}

void LocalServer::Stop() {
    {
        const std::scoped_lock lock(_running->mutex);
        // A second call, such as the destructor's after an explicit Stop, returns here and does
        // not join again.
        if (std::exchange(_running->stopping, true)) return;
    }
    // The lock is released by now, because waiting handlers need the mutex to wake and finish
    // before the join.
    _running->wake.notify_all();
    _running->server.stop();
    _running->thread.join();
}

std::string LocalServer::Host() const { return "127.0.0.1:" + std::to_string(_running->port); }

std::vector<LocalServer::Request> LocalServer::Requests() const {
    const std::scoped_lock lock(_running->mutex);
    return _running->requests;
}

}  // namespace Engine
