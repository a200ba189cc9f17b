/*
 * Strips markup from each message, then under one mutex hands it to a stderr logger and appends it
 * to the lines of each registered capture of the same level. The mutex, the logger and the capture
 * list sit in one function-local static built on first use, so logging works even during static
 * initialisation. A capture registers its own address when built and takes it out when destroyed.
 */
#include "Engine/Core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>

namespace Engine::Log {
namespace {

struct Logbook {
    Logbook() {
        terminal.set_pattern("%l: %v");
        const char* wanted = std::getenv("VETARIA_LOG");
        terminal.set_level(wanted && std::string_view(wanted) == "debug" ? spdlog::level::debug : spdlog::level::warn);
    }

    std::mutex mutex;
    spdlog::logger terminal{"vetaria", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Capture*> captures;
};

Logbook& Book() {
    static Logbook book;
    return book;
}

spdlog::level::level_enum ToTerminal(Level level) {
    return level == Level::Debug     ? spdlog::level::debug
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

// What stands between < and > in <b>, </b>, <i>, <color=red>, </color>, <size=20> and </size>.
bool IsMarkup(std::string_view tag) {
    for (const std::string_view whole : {"b", "/b", "i", "/i", "/color", "/size"}) {
        if (tag == whole) return true;
    }
    for (const std::string_view start : {"color=", "size="}) {
        if (tag.starts_with(start) && tag.size() > start.size()) return true;
    }
    return false;
}

std::string Plain(std::string_view text) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    std::string plain;
    while (!text.empty()) {
        // The search for the tag's end stops at a space, a newline or another <, so ordinary text
        // keeps its <. In "<b>Hi" close is 2 and three characters go; in "< b" it lands on the
        // space and the < stays; in "<<b>" the first < is kept and the tag after it goes.
        const size_t close = text.front() == '<' ? text.find_first_of("<> \n", 1) : std::string_view::npos;
        if (close != std::string_view::npos && text[close] == '>' && IsMarkup(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace

void Write(Level level, std::string text) {
    text = Plain(text);
    // The _st sink does no locking of its own, so this mutex keeps the lines of different threads
    // apart, and it guards the capture list too.
    const std::scoped_lock lock(Book().mutex);
    Book().terminal.log(ToTerminal(level), spdlog::string_view_t(text));
    // Captures match one level exactly and ignore the terminal's level, so a debug line can be
    // captured without being printed.
    for (Capture* capture : Book().captures) {
        if (capture->level == level) capture->lines.push_back(text);
    }
}

void SetTerminalLevel(Level level) { Book().terminal.set_level(ToTerminal(level)); }

Capture::Capture(Level level) : level(level) {
    const std::scoped_lock lock(Book().mutex);
    Book().captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(Book().mutex);
    std::erase(Book().captures, this);
}

}  // namespace Engine::Log
