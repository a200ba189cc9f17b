/*
 * Stands in for the plug-in: a call becomes one line of text, kept in order, and is answered from
 * a table that the test may fill first.
 */
#pragma once

#include "Module/Native/Plugin.h"

namespace Brelo::Module::Native {

// A plug-in that only notes its calls, as "Util.openWebView(https://a)", and sends nothing by itself.
class RecordingHost : public PluginHost {
public:
    // Plugin owns the host from here on, so the reference holds only until another host takes its
    // place.
    static RecordingHost& Install() {
        auto host = std::make_unique<RecordingHost>();
        RecordingHost& installed = *host;
        Plugin::UseHost(std::move(host));
        return installed;
    }

    bool HasClass(const std::string&) const override { return true; }
    std::string CurrentActivity() const override { return "activity"; }
    PluginValue Call(const std::string& className, const std::string& method,
                     const PluginArguments& arguments) override {
        std::string list;
        for (const PluginValue& argument : arguments) {
            list += (list.empty() ? "" : ", ") + std::visit([](const auto& value) { return Show(value); }, argument);
        }
        // Keeps what follows the last dot of the class name; with no dot, npos + 1 wraps to 0 and
        // the name stays whole.
        _calls.push_back(fmt::format("{}.{}({})", className.substr(className.rfind('.') + 1), method, list));
        // Answers go by method name alone, whatever the class; a method without one gets a default
        // PluginValue.
        return answers[method];
    }

    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    std::map<std::string, PluginValue> answers;

private:
    static std::string Show(std::monostate) { return "null"; }
    static std::string Show(const auto& value) { return fmt::format("{}", value); }

    std::vector<std::string> _calls;
};

}  // namespace Brelo::Module::Native
