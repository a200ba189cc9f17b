#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Net/Url.h"
#include "Module/Core/Scripts/Singleton.h"
#include "Module/Server/Scripts/Replies.h"

namespace Brelo::Module::Server {

// The client of the app service. Every request answers exactly once, in a later frame. When the service cannot be
// reached, the init and more-apps requests answer with the reply last saved, or else with a built-in one.
class ServerManager : public Core::PersistentSingleton<ServerManager> {
public:
    template <class Response>
    using Answer = Callback<Reply<Response>>;

    void InitRequest(Answer<InitResponse> callback);
    // The first page.
    void MoreAppRequest(int count, Answer<MoreAppResponse> callback);
    void MoreAppRequest(int count, const std::string& lastKey, Answer<MoreAppResponse> callback);
    void ReviewRequest(int rateCount, const std::string& text, Answer<ReviewResponse> callback = {});
    // A 1 marks where the promotion was shown or clicked.
    void LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                        Answer<LogResponse> callback = {});
    void LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                         Answer<LogResponse> callback = {});
    // The type is "show" or "click".
    void LogEventRequest(const std::string& eventName, const std::string& type, Answer<LogResponse> callback = {});

    // Null for a picture that cannot be had. A cached one answers before these return.
    void DownloadTexture(const std::string& url, Callback<Asset<Texture>> callback);
    void DownloadSprite(const std::string& url, Callback<Asset<Sprite>> callback);

    // The service's clock: the init reply's time, run on since it arrived. 0 without a reply.
    std::int64_t CurrentTimeMS() const;
    static std::string PackageName();
    static std::string AppVersion();
    static std::string Language();
    static std::string OS() { return "android"; }
    // Empty when no service is set.
    static std::string BaseAddress();

    Reply<InitResponse> initResponse;
    Reply<MoreAppResponse> moreAppResponse;
    // Some request has failed since the game started.
    bool isUseLocalData = false;
    bool ShowLog = false;
    int VersionCode = 0;

private:
    Form BaseForm(const Form& more = {}) const;
    template <class Response>
    // What the request is for names it in the log when it fails.
    Routine CSend(std::string what, std::string path, Form form, Answer<Response> callback);
    template <class Response>
    Reply<Response> Fallback(const std::string& path);

    double _initArrivalTime = 0;
};

}  // namespace Brelo::Module::Server
