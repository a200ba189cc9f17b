/*
 * Carries a pack's failure as either a DeliveryError code or a text, depending on the constructor
 * used, and leaves the other field at its default.
 */
#pragma once

#include "Module/Localize/Scripts/PackDelivery.h"

namespace Brelo::Module::Localize {

// What went wrong with a pack, if anything.
class bundleRequestError {
public:
    static constexpr std::string_view errorHeader = "Failed to Load Bundle ({0}) : {1}";
    static std::string GetDefaultError() { return "Failed to Load Bundle"; }

    bundleRequestError() = default;
    explicit bundleRequestError(DeliveryError code) : aosErrorInfo(code) {}
    explicit bundleRequestError(std::string text) : iosErrorInfo(std::move(text)) {}
    virtual ~bundleRequestError() = default;

    // This base version reads neither field and gives "Failed to Load Bundle () : unknown"; a
    // derived class can override it.
    virtual std::string GetErrorStringOrEmpty() const { return fmt::format(errorHeader, "", "unknown"); }

    DeliveryError aosErrorInfo = DeliveryError::NoError;
    std::string iosErrorInfo;
};

}  // namespace Brelo::Module::Localize
