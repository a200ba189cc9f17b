/*
 * Ad unit ids for debug builds, and for release builds whose setting is empty.
 */
#pragma once

namespace Brelo::Module::Native::Constant::AosAdmob {

inline constexpr char BANNER_ID_FOR_TEST[] = "test-unit/banner";
inline constexpr char INTERSTITIAL_FOR_TEST[] = "test-unit/interstitial";

}  // namespace Brelo::Module::Native::Constant::AosAdmob
