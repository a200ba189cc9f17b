/*
 * Checks which mappings of the process may have their pages dropped, and that dropping them loses
 * nothing. The first test feeds single lines in the format of /proc/self/maps to the classifier;
 * the second maps a real file twice, once only read and once written, and compares resident memory
 * and contents around GiveBackCode.
 */
#include "Engine/Core/Memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "Support/GameTest.h"

namespace Engine {
namespace {

TEST(Memory, OnlyCodeAndDataOfAFileThatNothingCanWriteAreGivenBack) {
    // A yes needs all of this: no write permission, a private mapping and a file that still exists
    // under its path.
    const std::pair<const char*, bool> cases[] = {
        {"7f00a000-7f00b000 r-xp 00001000 08:01 1234                       /usr/lib/libfoo.so.1", true},
        {"7f00a000-7f00b000 r--p 00000000 08:01 1234                       /usr/lib/libfoo.so.1", true},
        {"7f00a000-7f00b000 rw-p 00002000 08:01 1234                       /usr/lib/libfoo.so.1", false},
        {"7f00a000-7f00b000 r-xs 00000000 08:01 1234                       /usr/lib/libfoo.so.1", false},
        {"7f00a000-7f00b000 r-xp 00000000 00:00 0 ", false},
        {"7f00a000-7f00b000 r-xp 00000000 00:00 0                          [vdso]", false},
        {"7f00a000-7f00b000 r--p 00000000 08:01 1234                       /tmp/gone (deleted)", false},
        {"7f00a000-7f00b000 rw-p 00000000 00:00 0                          [heap]", false},
    };
    for (const auto& [line, isCode] : cases) EXPECT_EQ(Memory::IsCodeOfAFile(line), isCode) << line;
}

// Resident KiB of the mapping that begins at `at`.
size_t ResidentKb(const void* at) {
    std::ifstream smaps("/proc/self/smaps");
    const std::string start = fmt::format("{:x}-", reinterpret_cast<std::uintptr_t>(at));
    bool isIt = false;
    for (std::string line; std::getline(smaps, line);) {
        // A heading has its first dash before the first space and its first colon after it, unlike
        // a line such as "Rss: 4 kB". The flag then holds until the next heading.
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' ')) isIt = line.starts_with(start);
        if (isIt && line.starts_with("Rss:")) return std::stoul(line.substr(4));
    }
    return 0;
}

TEST(Memory, AFileMappedToBeReadIsGivenBackAndReadAgainWhileWhatWasWrittenStays) {
    constexpr size_t kBytes = 1 << 20;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / fmt::format("memory-{}", getpid());
    {
        std::ofstream out(file, std::ios::binary);
        // As 251 does not divide 4096, the pages begin with differing bytes, 0, 80, 160 and so on;
        // the sums below would notice pages that came back empty.
        for (size_t i = 0; i < kBytes; ++i) out.put(char(i % 251));
    }
    const int descriptor = open(file.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    auto* const read = static_cast<unsigned char*>(mmap(nullptr, kBytes, PROT_READ, MAP_PRIVATE, descriptor, 0));
    // A private copy that is written, then made read-only: what it holds is no longer the file's.
    auto* const written =
        static_cast<unsigned char*>(mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0));
    close(descriptor);
    ASSERT_NE(read, MAP_FAILED);
    ASSERT_NE(written, MAP_FAILED);
    size_t sum = 0;
    for (size_t i = 0; i < kBytes; i += 4096) sum += read[i];
    std::memset(written, 7, kBytes);
    // Its line now reads like that of untouched file data, so permissions alone cannot tell that
    // dropping its pages would lose the sevens.
    mprotect(written, kBytes, PROT_READ);
    // Shows that the mapping is found, as ResidentKb also returns 0 when none begins at that
    // address.
    ASSERT_GT(ResidentKb(read), 0u);

    EXPECT_GE(Memory::GiveBackCode(), kBytes);

    EXPECT_EQ(ResidentKb(read), 0u);
    EXPECT_EQ(ResidentKb(written), kBytes >> 10);
    size_t again = 0;
    for (size_t i = 0; i < kBytes; i += 4096) again += read[i];
    EXPECT_EQ(again, sum);
    EXPECT_EQ(written[kBytes - 1], 7);
    munmap(read, kBytes);
    munmap(written, kBytes);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Engine
