/*
 * Connects the game to the plug-in's host and queues what the host sends back. GetInstance binds a
 * PluginObject to the current host, which is a DesktopHost until UseHost replaces it. Send only
 * stores a message; Link::Step hands the queue out in the Deliveries phase, each message going to
 * the first PluginReceiver on the named object.
 */
#include "Module/Native/Plugin.h"

#include "Module/Native/Desktop/DesktopHost.h"

namespace Brelo::Module::Native::Plugin {
namespace {

class Link : public System {
public:
    struct Message {
        std::string objectName;
        std::string handler;
        std::string argument;
    };

    void Step(Phase phase) override {
        if (phase != Phase::Deliveries) return;
        // The queue is emptied before delivery, so a message sent by a handler waits for a later
        // step and cannot disturb this loop.
        for (const Message& message : std::exchange(messages, {})) Log::Guarded([&] { Deliver(message); });
    }

    std::unique_ptr<PluginHost> host = std::make_unique<DesktopHost>();
    std::vector<Message> messages;

private:
    static void Deliver(const Message& message) {
        if (const GameObject* object = GameObject::FindByName(message.objectName)) {
            for (const auto& component : object->Components()) {
                if (auto* receiver = dynamic_cast<PluginReceiver*>(component.get())) {
                    return receiver->OnPluginMessage(message.handler, message.argument);
                }
            }
        }
        Log::Warning("no \"{}\" to take the plug-in's message {}", message.objectName, message.handler);
    }
};

}  // namespace

// The previous host is destroyed here, so instances taken from it earlier do not carry over to the
// new one.
void UseHost(std::unique_ptr<PluginHost> host) { World::Get<Link>().host = std::move(host); }

PluginObject GetInstance(const std::string& className) {
    PluginHost* host = World::Get<Link>().host.get();
    return host && host->HasClass(className) ? PluginObject(host, className) : PluginObject();
}

std::string CurrentActivity() {
    const auto& host = World::Get<Link>().host;
    return host ? host->CurrentActivity() : "";
}

void Send(std::string objectName, std::string handler, std::string argument) {
    World::Get<Link>().messages.push_back({std::move(objectName), std::move(handler), std::move(argument)});
}

}  // namespace Brelo::Module::Native::Plugin
