#pragma once

#include <string>

namespace Brelo::Module::Sound {

// A base for data assets that are filled from JSON, and saved by an authoring tool.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    virtual void Init(const std::string& /*json*/) {}
    virtual void SaveForEditor() {}
};

}  // namespace Brelo::Module::Sound
