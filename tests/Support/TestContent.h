#pragma once

#include "Engine/Storage/TemporaryFolder.h"

namespace Engine {

// Content files of a test's own, which the game finds before its real ones for as long as this lives.
class TestContent {
public:
    TestContent();

    void Write(const std::string& fileName, const std::string& text) const;
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
};

}  // namespace Engine
