/*
 * Reads the process's own memory map and tells the kernel to drop resident pages of private,
 * unwritable file mappings that hold no written pages. GiveBackCode scans /proc/self/smaps,
 * gathers each mapping's figures and judges it once they are complete. GiveBackCodeSoon does the
 * same on a background thread, which sleeps until poked and is poked at most once per interval.
 */
#include "Engine/Core/Memory.h"

#include <sys/mman.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace Engine::Memory {
namespace {

struct Mapping {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool isCode = false;
    size_t residentKb = 0;
    // Pages that the process has written to, which are its own copies of the file's: those would be lost.
    size_t ownKb = 0;
};

// Cuts the next space-separated field off the front of the line and moves the line past it, so
// calls must follow the order of the fields. Gives an empty view when nothing is left.
std::string_view Field(std::string_view& line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return line = {};
    line.remove_prefix(start);
    const size_t end = std::min(line.find(' '), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

// "Rss:   132 kB" gives 132. Text that does not parse leaves kb at 0.
size_t Kb(std::string_view line) {
    std::string_view rest = line.substr(line.find(':') + 1);
    const std::string_view number = Field(rest);
    size_t kb = 0;
    std::from_chars(number.data(), number.data() + number.size(), kb);
    return kb;
}

constexpr auto kCodeEvery = std::chrono::seconds(3);

class CodeGiver {
public:
    void Poke() {
        {
            const std::scoped_lock lock(_lock);
            // A call that comes too early is dropped, not postponed: nothing runs later on its
            // behalf.
            if (std::chrono::steady_clock::now() < _next) return;
            _next = std::chrono::steady_clock::now() + kCodeEvery;
            _asked = true;
        }
        // The thread starts with the first accepted call. No wake-up is lost if it is not waiting
        // yet, because _asked is already set and the wait checks it first.
        if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        _changed.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_lock);
        // The wait gives false once a stop is requested and nothing is asked, which ends the
        // thread.
        while (_changed.wait(lock, stop, [this] { return _asked; })) {
            _asked = false;
            // The scan runs unlocked, so a Poke meanwhile does not hold up its caller.
            lock.unlock();
            GiveBackCode();
            lock.lock();
        }
    }

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::chrono::steady_clock::time_point _next;
    bool _asked = false;
    // Declared last so that it is destroyed first: jthread asks for the stop and joins while the
    // mutex and the condition still exist.
    std::jthread _thread;
};

void GiveBack(const Mapping& mapping, size_t& bytes) {
    if (!mapping.isCode || mapping.ownKb > 0 || mapping.residentKb == 0) return;
    if (madvise(reinterpret_cast<void*>(mapping.begin), mapping.end - mapping.begin, MADV_DONTNEED) == 0)  // NOLINT
        bytes += mapping.residentKb << 10;
}

}  // namespace

bool IsCodeOfAFile(std::string_view line) {
    const std::string_view range = Field(line);
    const std::string_view permissions = Field(line);
    Field(line);  // offset
    Field(line);  // device
    const std::string_view inode = Field(line);
    const size_t start = line.find_first_not_of(' ');
    const std::string_view path = start == std::string_view::npos ? std::string_view() : line.substr(start);
    // Private and never writable, so that what it holds is what the file holds.
    return range.find('-') != std::string_view::npos && permissions.size() == 4 && permissions[1] == '-' &&
           permissions[3] == 'p' && inode != "0" && path.starts_with('/') && !path.ends_with("(deleted)");
}

size_t GiveBackCode() {
    std::ifstream smaps("/proc/self/smaps");
    size_t bytes = 0;
    Mapping mapping;
    for (std::string line; std::getline(smaps, line);) {
        const std::string_view view = line;
        const size_t colon = view.find(':');
        // In "7f00-7f10 r-xp 00000000 08:01" the first space comes before the first colon, so it
        // is a range line; in "Rss:   4 kB" the colon comes first.
        const size_t space = view.find(' ');
        // A mapping's first line begins with its range, the fields' lines with a name and a colon.
        if (colon == std::string_view::npos || space < colon) {
            // The previous mapping's fields have all been read only when the next range line
            // appears. Before the first one the mapping is empty and GiveBack passes it over.
            GiveBack(mapping, bytes);
            mapping = {};
            const size_t dash = view.find('-');
            if (dash == std::string_view::npos || dash > space) continue;
            std::from_chars(view.data(), view.data() + dash, mapping.begin, 16);
            std::from_chars(view.data() + dash + 1, view.data() + space, mapping.end, 16);
            mapping.isCode = IsCodeOfAFile(view);
        } else if (view.starts_with("Rss:")) {
            mapping.residentKb = Kb(view);
        } else if (view.starts_with("Anonymous:") || view.starts_with("Swap:")) {
            // Both fields add up, so a written page that has been swapped out still rules the
            // mapping out.
            mapping.ownKb += Kb(view);
        }
    }
    // No range line follows the last mapping, so it is judged here.
    GiveBack(mapping, bytes);
    return bytes;
}

void GiveBackCodeSoon() {
    // Only the main thread asks.
    static CodeGiver giver;
    giver.Poke();
}

}  // namespace Engine::Memory
