#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A web server on this machine for as long as it lives. A path that has no reply gets 404.
class LocalServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        float delaySeconds = 0;
        std::string redirectTo;
    };
    struct Request {
        std::string method;
        std::string path;
        // The path and query as they were sent.
        std::string target;
        std::string contentType;
        std::string body;
        // Those of the query and of a form, decoded.
        std::map<std::string, std::string> fields;
    };

    LocalServer();
    ~LocalServer();

    // For every method; a later reply replaces an earlier one.
    void Answer(const std::string& path, Reply reply);
    // From now on, connections are refused.
    void Stop();

    // "127.0.0.1:port"
    std::string Host() const;
    std::string Url(const std::string& path = "") const { return "http://" + Host() + path; }
    std::vector<Request> Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

}  // namespace Engine
