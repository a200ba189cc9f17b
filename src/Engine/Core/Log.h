#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

namespace Engine::Log {

enum class Level { Debug, Warning, Error };

// The line goes out, to the terminal and to every capture, as plain text: the markup that some messages carry, such
// as <color=red>, </color> or <b>, is taken out.
void Write(Level level, std::string text);
// Lines below this level do not reach the terminal. It is Warning unless VETARIA_LOG=debug is set.
void SetTerminalLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Collects the lines of one level for as long as it lives.
class Capture {
public:
    explicit Capture(Level level);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const Level level;
    std::vector<std::string> lines;
};

// Runs one hook, listener or routine step: an exception is logged and ends that alone.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

}  // namespace Engine::Log
