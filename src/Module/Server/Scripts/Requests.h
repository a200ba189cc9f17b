#pragma once

#include <string>

// What the service is told by an init and a more-apps request. These shapes are never serialised: ServerManager posts
// forms, in which the language's key is spelt correctly.
namespace Brelo::Module::Server {

struct InitRequest {
    std::string package_name;
    std::string os;
    std::string langauge;
    std::string version;
    int code = 0;
};

struct MoreAppRequest : InitRequest {
    std::string last_key;
};

}  // namespace Brelo::Module::Server
