/*
 * Sends one init request on the first frame, and on demand asks for the more-apps pages one after
 * another, each with the key that the page before it gave.
 */
#include "Module/Server/Samples/ServerSampleScene.h"

#include "Engine/Content/Fields.h"
#include "Module/Server/Scripts/ServerManager.h"

namespace Brelo::Module::Server {

REGISTER_COMPONENT(ServerSampleScene);

void ServerSampleScene::Describe(Fields<ServerSampleScene>& fields) {
    fields.Method("TestMoreApp", [](ServerSampleScene& scene) { scene.StartRoutine(scene.CTestMoreApp()); });
}

void ServerSampleScene::OnFirstFrame() {
    ServerManager::Instance().ShowLog = true;
    ServerManager::Instance().InitRequest(
        {this, [](Reply<InitResponse> reply) { Log::Debug("{}", reply ? reply->success : "init response == null"); }});
}

Routine ServerSampleScene::CTestMoreApp() {
    constexpr int kPageSize = 20;
    // A saved page would name the same next page for ever.
    const auto onPage = [this](Reply<MoreAppResponse> page) {
        _nextKey = page && !page->isFallback ? page->data.last_key : "";
    };
    int requests = 0;
    for (_nextKey = "0"; !_nextKey->empty(); ++requests) {
        // The key is taken out before the request goes, so Until waits for this answer. An empty
        // key, from a null reply, a fallback or the last page, ends the loop.
        ServerManager::Instance().MoreAppRequest(kPageSize, *std::exchange(_nextKey, std::nullopt), {this, onPage});
        co_await Until([this] { return _nextKey.has_value(); });
    }
    Log::Debug("@: {}", requests);
}

}  // namespace Brelo::Module::Server
