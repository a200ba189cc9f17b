#pragma once

#include "Module/Localize/Scripts/bundleRequestError.h"

namespace Brelo::Module::Localize {

// The outcome of a request to the pack delivery.
class AosBundleLoadErrorInfo : public bundleRequestError {
public:
    explicit AosBundleLoadErrorInfo(DeliveryError code) : bundleRequestError(code) {}

    std::string GetErrorStringOrEmpty() const override;
};

}  // namespace Brelo::Module::Localize
