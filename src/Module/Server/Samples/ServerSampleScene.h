#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Server {

// Tries the service client out, and writes what it hears to the debug log.
class ServerSampleScene : public Component {
public:
    static void Describe(Fields<ServerSampleScene>& fields);
    void OnFirstFrame() override;

    // Pages through the whole more-apps list.
    Routine CTestMoreApp();

private:
    std::optional<std::string> _nextKey;
};

}  // namespace Brelo::Module::Server
