#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene {

// Asks the sites of the setting probe_sites in turn. With none to ask, the check has passed.
class CheckInternetConnect : public Component {
public:
    static void Describe(Fields<CheckInternetConnect>& fields);
    void OnFirstFrame() override;

    static Routine CCheckInternetConnection(Callback<bool> onResult);

    Event<> onInternetConnectChecked;

private:
    void OnResult(bool connected);
};

}  // namespace Brelo::Module::CommonScene
