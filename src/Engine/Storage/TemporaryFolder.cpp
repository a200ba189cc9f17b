/*
 * Makes a folder with a fresh name under the system's temporary directory and deletes it on
 * destruction.
 */
#include "Engine/Storage/TemporaryFolder.h"

#include <cstdlib>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vetaria-XXXXXX";
    // mkdtemp writes the name it chose over the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
