#pragma once

#include "Module/Native/Plugin.h"

namespace Brelo::Module::Native {

// The plug-in on a desktop: pages open in the browser, the intro video is a logo animation, and there is neither a
// consent form nor an advert. Every call goes into the event journal.
class DesktopHost : public PluginHost {
public:
    bool HasClass(const std::string& className) const override;
    std::string CurrentActivity() const override { return "desktop"; }
    PluginValue Call(const std::string& className, const std::string& method,
                     const PluginArguments& arguments) override;

private:
    PluginValue CallUtil(const std::string& method, const std::string& argument);
    static PluginValue CallAdmob(const std::string& method);
    void ShowIntroVideo();

    Ref<GameObject> _introVideo;
};

}  // namespace Brelo::Module::Native
