/*
 * Registers a temporary folder as a content root and writes files there, creating the folders in
 * their path first.
 */
#include "Support/TestContent.h"

#include <fstream>

#include "Engine/Content/Content.h"

namespace Engine {

TestContent::TestContent() { Content::AddRoot(Folder()); }

void TestContent::Write(const std::string& fileName, const std::string& text) const {
    std::filesystem::create_directories((Folder() / fileName).parent_path());
    std::ofstream(Folder() / fileName) << text;
}

}  // namespace Engine
