#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The records of the service's replies. Members are named like their JSON keys, and an absent one keeps its default.
// Dates are milliseconds since 1970 UTC, intervals are milliseconds, and a switch is on at 1.
namespace Brelo::Module::Server {

struct ResponseBase {
    std::string success;
    // Not a key: the request failed, and this is the saved or built-in reply.
    bool isFallback = false;
};

struct UseMores {
    int youtube = 0;
    int home_apps = 0;
    int more_apps = 0;
};

struct UseAdmob {
    int banner = 0;
    int interstitial = 0;
};

struct MaintenanceInfo {
    std::int64_t start_date = 0;
    std::int64_t end_date = 0;
};

struct NoticeInfo {
    std::string tbl_key;
    std::string text;
    std::int64_t interval = 0;
};

struct AffiliateEvent {
    std::string tbl_key;
    std::string event_name;
    std::int64_t interval = 0;
    std::string event_link;
    std::string img_url;
    std::string btn_text;
    std::int64_t fix_date = 0;
};

struct Init {
    std::string version;
    int code = 0;
    std::string force_version;
    int force_code = 0;
    int use_popup = 0;
    std::int64_t reset_popup = 0;
    std::int64_t admob_interval = 0;
    std::string store_link;
    UseMores use_mores;
    UseAdmob use_admob;
    int maintenance = 0;
    MaintenanceInfo maintenance_info;
    NoticeInfo notice_info;
    std::vector<AffiliateEvent> event_info;
};

struct App {
    std::string tbl_key;
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_url;
    std::string ad_name;
};

struct Popup {
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_url;
    std::string img_text;
    std::int64_t fix_date = 0;
};

struct Youtube {
    std::string link;
    std::string img;
};

struct LocalPush {
    std::string tbl_key;
    std::int64_t duration = 0;
    std::int64_t renew_time = 0;
    std::string title;
    std::string text;
};

struct InitData {
    std::string service_url;
    std::string privacy_url;
    std::int64_t time = 0;
    Init init;
    std::vector<App> apps;
    std::vector<Popup> popup;
    Youtube youtube;
    std::vector<LocalPush> localpush;
    int personalInfoGet = 0;
};

struct InitResponse : ResponseBase {
    bool IsGood() const { return success == "true"; }

    InitData data;
};

struct Banner {
    std::string tbl_key;
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_text;
    std::string img_url;
};

struct MoreAppData {
    std::int64_t time = 0;
    // Asks for the next page; empty on the last.
    std::string last_key;
    std::vector<App> apps;
    int use_banner = 0;
    std::vector<Banner> banners;
    std::string web_site;
};

struct MoreAppResponse : ResponseBase {
    MoreAppData data;
};

struct ReviewResponse : ResponseBase {
    std::string data;
};

struct LogResponse : ResponseBase {
    std::string data;
};

// Null when there is no reply.
template <class Response>
using Reply = std::shared_ptr<const Response>;

// False for text that is no JSON object, or has a member of the wrong type or a number out of range.
bool ParseReply(std::string_view text, InitResponse& reply);
bool ParseReply(std::string_view text, MoreAppResponse& reply);
bool ParseReply(std::string_view text, ReviewResponse& reply);
bool ParseReply(std::string_view text, LogResponse& reply);

}  // namespace Brelo::Module::Server
