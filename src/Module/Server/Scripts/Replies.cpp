/*
 * Turns a reply's JSON text into its record. Parse starts a Reader at the root, and the Members
 * overload of each record names the keys to look for, so that the reader recurses through nested
 * records and lists. Absent and null members leave the default in place, while one value of the
 * wrong kind gives up the whole reply.
 */
#include "Module/Server/Scripts/Replies.h"

#include "Engine/Storage/Json.h"

namespace Brelo::Module::Server {
namespace {

using Engine::Json;

// Thrown from any depth and caught in Parse, which turns it into false.
struct Mismatch {};

void Require(bool holds) {
    if (!holds) throw Mismatch();
}

// One JSON value on its way into a member. Null counts as absent.
class Reader {
public:
    explicit Reader(const Json& json) : _json(json) {}

    template <class T>
    void Into(T& value) const {
        if (!_json.is_null()) Read(value);
    }
    template <class T>
    const Reader& operator()(const char* key, T& member) const {
        Require(_json.is_object());
        if (const auto found = _json.find(key); found != _json.end()) Reader(*found).Into(member);
        return *this;
    }

private:
    // Keys and ids sometimes come as bare numbers.
    void Read(std::string& text) const {
        // A key of 42 becomes the text 42, but a fraction or a bare true fails.
        Require(_json.is_string() || _json.is_number_integer());
        text = _json.is_string() ? _json.get<std::string>() : _json.dump();
    }
    template <std::integral Number>
    void Read(Number& number) const {
        Require(_json.is_number_integer());
        // Signed and unsigned values are read apart so that neither wraps before the test:
        // 3000000000 does not fit an int member and fails the reply, instead of being cut down by
        // get.
        Require(_json.is_number_unsigned() ? std::in_range<Number>(_json.get<std::uint64_t>())
                                           : std::in_range<Number>(_json.get<std::int64_t>()));
        number = _json.get<Number>();
    }
    template <class T>
    void Read(std::vector<T>& list) const {
        Require(_json.is_array());
        // A null item still adds an entry, with its defaults, so positions in the list are kept.
        for (const Json& item : _json) Reader(item).Into(list.emplace_back());
    }
    template <class Record>
    void Read(Record& record) const {
        // Members is found through Reader's namespace when this is instantiated, so the overloads
        // can stand below the class.
        Members(*this, record);
    }

    const Json& _json;
};

// The member's name is also the JSON key, so renaming a member changes what is read. A member not
// listed below keeps its default.
#define KEY(name) read(#name, record.name)

void Members(const Reader& read, UseMores& record) { KEY(youtube), KEY(home_apps), KEY(more_apps); }
void Members(const Reader& read, UseAdmob& record) { KEY(banner), KEY(interstitial); }
void Members(const Reader& read, MaintenanceInfo& record) { KEY(start_date), KEY(end_date); }
void Members(const Reader& read, NoticeInfo& record) { KEY(tbl_key), KEY(text), KEY(interval); }
void Members(const Reader& read, Youtube& record) { KEY(link), KEY(img); }
void Members(const Reader& read, AffiliateEvent& record) {
    KEY(tbl_key), KEY(event_name), KEY(interval), KEY(event_link), KEY(img_url), KEY(btn_text), KEY(fix_date);
}
void Members(const Reader& read, Init& record) {
    KEY(version), KEY(code), KEY(force_version), KEY(force_code), KEY(use_popup), KEY(reset_popup);
    KEY(admob_interval), KEY(store_link), KEY(use_mores), KEY(use_admob);
    KEY(maintenance), KEY(maintenance_info), KEY(notice_info), KEY(event_info);
}
void Members(const Reader& read, App& record) {
    KEY(tbl_key), KEY(view_order), KEY(package_name), KEY(apple_id), KEY(img_url), KEY(ad_name);
}
void Members(const Reader& read, Popup& record) {
    KEY(view_order), KEY(package_name), KEY(apple_id), KEY(img_url), KEY(img_text), KEY(fix_date);
}
void Members(const Reader& read, LocalPush& record) {
    KEY(tbl_key), KEY(duration), KEY(renew_time), KEY(title), KEY(text);
}
void Members(const Reader& read, InitData& record) {
    KEY(service_url), KEY(privacy_url), KEY(time), KEY(init), KEY(apps), KEY(popup), KEY(youtube), KEY(localpush);
    KEY(personalInfoGet);
}
void Members(const Reader& read, Banner& record) {
    KEY(tbl_key), KEY(view_order), KEY(package_name), KEY(apple_id), KEY(img_text), KEY(img_url);
}
void Members(const Reader& read, MoreAppData& record) {
    KEY(time), KEY(last_key), KEY(apps), KEY(use_banner), KEY(banners), KEY(web_site);
}

#undef KEY

// On false the reply may be partly filled and is to be dropped. An object with neither key still
// gives true; the text null gives false, since the root has to be an object.
template <class Response>
bool Parse(std::string_view text, Response& reply) {
    const std::optional<Json> json = Engine::ParseJson(text);
    if (!json) return false;
    try {
        const Reader read(*json);
        read("success", reply.success)("data", reply.data);
        return true;
    } catch (const Mismatch&) {
        return false;
    }
}

}  // namespace

bool ParseReply(std::string_view text, InitResponse& reply) { return Parse(text, reply); }
bool ParseReply(std::string_view text, MoreAppResponse& reply) { return Parse(text, reply); }
bool ParseReply(std::string_view text, ReviewResponse& reply) { return Parse(text, reply); }
bool ParseReply(std::string_view text, LogResponse& reply) { return Parse(text, reply); }

}  // namespace Brelo::Module::Server
