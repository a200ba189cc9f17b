#pragma once

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Native {

// Offers the scene's six buttons one operation of the bridge each.
class NativeSampleScene : public Component {
public:
    static void Describe(Fields<NativeSampleScene>& fields);
    void OnFirstFrame() override;

    std::string termsUrl;
    std::string packageId;
    std::string channelUrl;
    std::string webSiteUrl;
};

}  // namespace Brelo::Module::Native
