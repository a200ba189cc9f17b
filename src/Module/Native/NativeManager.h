#pragma once

#include "Module/Native/INativeMessageBridge.h"
#include "Module/Native/NativeEvent.h"

// The way to the one live bridge, which is made on first use.
namespace Brelo::Module::Native::NativeManager {

void Init();
INativeMessageBridge& NativeBridge();
Native::NativeEvent& NativeEvent();

// The advertising ids, set once at start-up.
std::string& APP_ID();
std::string& BANNER_ID();
std::string& INTERSTITIAL_ID();

// This app's name in the store.
std::string PackageIdentifier();

}  // namespace Brelo::Module::Native::NativeManager
