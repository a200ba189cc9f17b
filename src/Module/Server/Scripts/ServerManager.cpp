/*
 * Posts forms to the game's service and hands the answer, or a substitute for it, to a callback.
 * The request methods build a form and start CSend, which sends it, parses the reply and saves the
 * text of init and more-apps replies. With no host, a failed request or an unreadable reply,
 * Fallback tries the saved text and then the one built into the content. The latest init and
 * more-apps replies also stay in members, and CurrentTimeMS counts from the init reply.
 */
#include "Module/Server/Scripts/ServerManager.h"

#include "Engine/Host/Locale.h"
#include "Engine/Host/Version.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Settings.h"
#include "Module/Native/NativeManager.h"
#include "Module/Server/Scripts/WebTextureCache.h"

namespace Brelo::Module::Server {
namespace {

constexpr float kTimeoutSeconds = 5;
constexpr size_t kMaxReplyBytes = 1 << 20;

// "server_data_init" or "server_data_more_app"; empty for the kinds of reply that are not kept.
std::string SavedName(std::string_view path) {
    // Drops the last two pieces: /rpc/mobile/pomuru/main/init/v2/ loses the empty piece after its
    // last slash, then v2, and leaves init. The review path ends at pomuru and the advertise ones
    // at mobile, so neither is kept.
    for (int piece = 0; piece < 2; ++piece) path = path.substr(0, path.rfind('/'));
    const std::string stem(path.substr(path.rfind('/') + 1));
    return stem == "init" || stem == "more_app" ? "server_data_" + stem : "";
}

// Picked over the general overload for init replies: one whose success is not true still reaches
// the callback when it is live, but is neither saved nor used as a fallback.
bool IsWorthKeeping(const InitResponse& reply) { return reply.IsGood(); }
bool IsWorthKeeping(const ResponseBase&) { return true; }

template <class Response>
std::shared_ptr<Response> Parsed(std::string_view text) {
    const auto reply = std::make_shared<Response>();
    return ParseReply(text, *reply) ? reply : nullptr;
}

template <class Response>
Reply<Response> AsFallback(std::string_view text) {
    const std::shared_ptr<Response> reply = Parsed<Response>(text);
    if (!reply || !IsWorthKeeping(*reply)) return nullptr;
    reply->isFallback = true;
    return reply;
}

bool SaysAppIsUnknown(std::string_view body) {
    // LogResponse is used for its plain text data; a body with an object there does not parse, and
    // counts as no complaint.
    const auto complaint = Parsed<LogResponse>(body);
    return complaint && complaint->data.find("request app is not found") != std::string::npos;
}

Form Joined(Form form, const Form& more) {
    form.insert(form.end(), more.begin(), more.end());
    return form;
}

Form LogForm(const Form& more) {
    // The service expects the language under "country".
    return Joined({{"package", ServerManager::PackageName()},
                   {"os", ServerManager::OS()},
                   {"country", ServerManager::Language()}},
                  more);
}

Form PlacesForm(int home, int list, int banner, int popup, const char* packageField, const std::string& package) {
    using std::to_string;
    return LogForm({{"home", to_string(home)},
                    {"list", to_string(list)},
                    {"banner", to_string(banner)},
                    {"popup", to_string(popup)},
                    {packageField, package}});
}

}  // namespace

std::string ServerManager::PackageName() {
    return Version::IsDebugBuild() ? "test.brelo.app" : Native::NativeManager::PackageIdentifier();
}
std::string ServerManager::AppVersion() { return Version::Text(); }
std::string ServerManager::Language() { return LowerName(Locale::Language()); }

std::string ServerManager::BaseAddress() {
    std::string host = Settings::Text("service_host");
    if (Version::IsDebugBuild()) host = Settings::Text("debug_service_host", host);
    if (host.empty()) return "";
    // The colons inside a bracketed IPv6 host are no port, so one ending in ] still gets the
    // default. A host of shop:90 keeps its own.
    const bool namesPort = host.find(':') != std::string::npos && !host.ends_with(']');
    return "http://" + host + (namesPort ? "" : Version::IsDebugBuild() ? ":8080" : ":2021");
}

// The init reply's time plus what has passed since it arrived: with a time of 5000, an arrival at
// 10 s and 12.5 s now, it gives 7500. It is 0 without an init reply, and after a fallback it
// counts on from the time in that text.
std::int64_t ServerManager::CurrentTimeMS() const {
    if (!initResponse) return 0;
    const auto elapsed = static_cast<std::int64_t>((Time::UnscaledNow() - _initArrivalTime) * 1000);
    // Capped before the sum, so that a time near the largest value ends at that value instead of
    // overflowing.
    return std::min(initResponse->data.time, std::numeric_limits<std::int64_t>::max() - elapsed) + elapsed;
}

Form ServerManager::BaseForm(const Form& more) const {
    return Joined({{"package_name", PackageName()},
                   {"os", OS()},
                   {"language", Language()},
                   {"version", AppVersion()},
                   {"code", std::to_string(VersionCode)}},
                  more);
}

// The arguments are taken by value because the routine runs on after the request method has
// returned. Each way through calls the callback once.
template <class Response>
Routine ServerManager::CSend(std::string what, std::string path, Form form, Answer<Response> callback) {
    if (BaseAddress().empty()) {
        // Puts the answer off by a frame, so that the callback does not run inside the request
        // call.
        co_await NextFrame();
        callback(Fallback<Response>(path));
        co_return;
    }

    const HttpRequest request{.method = HttpMethod::Post,
                              .url = BaseAddress() + path,
                              .body = Url::Encode(form),
                              .timeoutSeconds = kTimeoutSeconds,
                              .maxBytes = kMaxReplyBytes};
    const HttpCall call(request);
    if (ShowLog) Log::Debug("<color=blue>Request :</color> url:{}\n{}", request.url, request.body);
    co_await call;

    const HttpResponse& response = call.Response();
    if (response.Succeeded() && ShowLog) Log::Debug("<color=green>Response :</color> {}", response.body);
    if (const Reply<Response> reply = response.Succeeded() ? Parsed<Response>(response.body) : nullptr) {
        callback(reply);
        const std::string name = SavedName(path);
        // The raw text is saved, so isFallback is not in it and is set anew when it is read back.
        // All more-apps pages share one file, which holds the latest.
        if (!name.empty() && IsWorthKeeping(*reply)) DataFolder::Write(name + ".json", response.body);
    } else {
        Log::Error("<color=red>Error :</color> {}, from the {} request to {}",
                   response.Succeeded() ? "unreadable reply" : response.error, what, request.url);
        // An app the service does not know gets null rather than old data.
        callback(SaysAppIsUnknown(response.body) ? nullptr : Fallback<Response>(path));
    }
}

template <class Response>
Reply<Response> ServerManager::Fallback(const std::string& path) {
    // Set even if no fallback is found in the end, and a later good reply does not clear it.
    isUseLocalData = true;
    const std::string name = SavedName(path);
    if (name.empty()) return nullptr;
    // A saved reply came from the service, and what it points to (pictures, links) is the service's too: with no
    // service set it is neither used nor replaced, and the game stays off the network.
    const bool hasService = !BaseAddress().empty();
    if (hasService) {
        if (auto saved = AsFallback<Response>(DataFolder::Read(name + ".json").value_or(""))) return saved;
    }

    const bool korean = Locale::Language() == SystemLanguage::Korean;
    const std::string resource = fmt::format("Server/{}_{}.json", name, korean ? "korean" : "english");
    if (!Content::Exists(resource)) return nullptr;
    const std::string builtIn = Content::ReadBytes(resource);
    // The built-in text becomes the saved one, so the next failure finds it above, whatever the
    // language is by then.
    if (hasService) DataFolder::Write(name + ".json", builtIn);
    return AsFallback<Response>(builtIn);
}

void ServerManager::InitRequest(Answer<InitResponse> callback) {
    // Stored before the callback, so that CurrentTimeMS already counts from this reply in there. A
    // null reply also replaces the last one.
    const auto keep = [this, callback](Reply<InitResponse> reply) {
        _initArrivalTime = Time::UnscaledNow();
        initResponse = reply;
        callback(reply);
    };
    StartRoutine(CSend<InitResponse>("init", "/rpc/mobile/pomuru/main/init/v2/", BaseForm(), {this, keep}));
}

void ServerManager::MoreAppRequest(int count, Answer<MoreAppResponse> callback) {
    MoreAppRequest(count, "0", std::move(callback));
}

void ServerManager::MoreAppRequest(int count, const std::string& lastKey, Answer<MoreAppResponse> callback) {
    const auto keep = [this, callback](Reply<MoreAppResponse> reply) {
        moreAppResponse = reply;
        callback(reply);
    };
    const Form form = BaseForm({{"count", std::to_string(count)}, {"last_key", lastKey}});
    StartRoutine(CSend<MoreAppResponse>("more-apps", "/rpc/mobile/pomuru/main/more_app/v2/", form, {this, keep}));
}

void ServerManager::ReviewRequest(int rateCount, const std::string& text, Answer<ReviewResponse> callback) {
    const Form form = BaseForm({{"rate_count", std::to_string(rateCount)}, {"text", text}});
    // Nothing is kept for this kind of reply, so a failure gives null.
    StartRoutine(CSend<ReviewResponse>("review", "/rpc/mobile/pomuru/main/review", form, callback));
}

void ServerManager::LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                                   Answer<LogResponse> callback) {
    const Form form = PlacesForm(home, list, banner, popup, "popup_package", popupPackage);
    StartRoutine(CSend<LogResponse>("shown-promotion report", "/rpc/mobile/advertise/show", form, callback));
}

void ServerManager::LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                                    Answer<LogResponse> callback) {
    const Form form = PlacesForm(home, list, banner, popup, "click_package", clickPackage);
    StartRoutine(CSend<LogResponse>("clicked-promotion report", "/rpc/mobile/advertise/click", form, callback));
}

void ServerManager::LogEventRequest(const std::string& eventName, const std::string& type,
                                    Answer<LogResponse> callback) {
    const Form form = LogForm({{"event_name", eventName}, {"type", type}});
    StartRoutine(CSend<LogResponse>("event report", "/rpc/mobile/advertise/event", form, callback));
}

void ServerManager::DownloadTexture(const std::string& url, Callback<Asset<Texture>> callback) {
    if (ShowLog) Log::Debug("<color=blue>GetTexture :</color> {}", url);
    // With nothing to fetch, the callback runs with null before this returns.
    if (url.empty()) return callback(nullptr);
    const auto report = [this, url, callback](bool cached, Asset<Texture> texture) {
        if (ShowLog) Log::Debug("<color=green>{} :</color> {}", cached ? "Cache" : "Download", url);
        callback(texture);
    };
    StartRoutine(WebTextureCache::Instance().CGetTexture(url, {this, report}));
}

void ServerManager::DownloadSprite(const std::string& url, Callback<Asset<Sprite>> callback) {
    // The download comes first, and its texture is not used here: GetSprite is given the url to
    // find it by, and is asked even when no texture came.
    DownloadTexture(url, {this, [url, callback] { WebTextureCache::Instance().GetSprite(url, callback); }});
}

}  // namespace Brelo::Module::Server
