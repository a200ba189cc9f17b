#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Firebase {

// Named analytics events. They go to the event journal; those sent before it is ready are dropped.
class FirebaseManager : public Core::PersistentSingleton<FirebaseManager> {
public:
    // Starts the readiness check, which reports in a later frame.
    void Init();

    void ContentsClick(const std::string& contentName);
    // Reports the time since the latest click.
    void ContentsPlaytime();
    void GameEntry(const std::string& name);

private:
    std::string _contentName;
    std::int64_t _startTime = 0;
    bool _available = false;
};

}  // namespace Brelo::Module::Firebase
