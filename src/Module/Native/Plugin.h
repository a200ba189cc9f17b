#pragma once

#include <variant>

#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::Native {

using PluginValue = std::variant<std::monostate, bool, int, std::string>;
using PluginArguments = std::vector<PluginValue>;

// The platform's side of the bridge: named classes with named methods. It answers later through Plugin::Send.
class PluginHost : public Tracked {
public:
    virtual bool HasClass(const std::string& className) const = 0;
    virtual std::string CurrentActivity() const = 0;
    virtual PluginValue Call(const std::string& className, const std::string& method,
                             const PluginArguments& arguments) = 0;
};

// The instance of one class of the plug-in. On a missing one every call does nothing.
class PluginObject {
public:
    PluginObject() = default;
    PluginObject(Ref<PluginHost> host, std::string className) : _host(host), _className(std::move(className)) {}

    explicit operator bool() const { return _host != nullptr; }

    PluginValue Call(const std::string& method, const PluginArguments& arguments = {}) const {
        return _host ? _host->Call(_className, method, arguments) : PluginValue();
    }
    // The fallback stands in for an answer that is missing or of another type.
    template <class T>
    T Ask(const std::string& method, T fallback) const {
        const PluginValue answer = Call(method);
        return std::holds_alternative<T>(answer) ? std::get<T>(answer) : fallback;
    }

private:
    Ref<PluginHost> _host;
    std::string _className;
};

// A component that the plug-in's messages to its object reach.
class PluginReceiver {
public:
    virtual void OnPluginMessage(const std::string& handler, const std::string& argument) = 0;

protected:
    ~PluginReceiver() = default;
};

namespace Plugin {

inline constexpr char kUtil[] = "com.brelo.plugin.Util";
inline constexpr char kAdmobManager[] = "com.brelo.plugin.AdmobManager";
inline constexpr char kAirbridgeManager[] = "com.brelo.plugin.AirbridgeManager";
// The object to which the plug-in addresses its messages.
inline constexpr char kBridgeObject[] = "AndroidManager";

// Puts another host in the desktop's place, before the bridge is first used. Null is a platform without the plug-in.
void UseHost(std::unique_ptr<PluginHost> host);

PluginObject GetInstance(const std::string& className);
std::string CurrentActivity();
// The message arrives in the next step, never inside another callback.
void Send(std::string objectName, std::string handler, std::string argument = "");

}  // namespace Plugin
}  // namespace Brelo::Module::Native
