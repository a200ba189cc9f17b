#pragma once

namespace Brelo::Module::Popup {

enum class EType {
    None = -1,
    SimpleOneButton,
    Exception,
    Advertisement,
    Affiliate,
    ReviewStar,
    ReviewInput,
    Kidslock,
    Setting,
    Home,
    Image4Button,
    PrivacyPolicy,
    Length,
};

}  // namespace Brelo::Module::Popup
