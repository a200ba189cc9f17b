#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Callback.h"

namespace Engine {

// Listeners run in the order added and go with their owners. One added while the event is being raised waits for the
// next time; one removed meanwhile does not run.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(_listeners, [](const Listener& old) { return !old.callback; });
        _listeners.push_back({++_lastId, std::move(listener)});
    }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    void Remove(const Tracked* owner) {
        std::erase_if(_listeners, [owner](const Listener& old) { return old.callback.IsOwnedBy(owner); });
    }
    void RemoveAll() { _listeners.clear(); }
    bool HasListeners() const {
        return std::ranges::any_of(_listeners, [](const Listener& listener) { return bool(listener.callback); });
    }

    void operator()(Args... args) const {
        const int newest = _lastId;
        for (int done = 0;;) {
            size_t next = 0;
            while (next < _listeners.size() && _listeners[next].id <= done) ++next;
            if (next == _listeners.size() || _listeners[next].id > newest) return;
            done = _listeners[next].id;
            _listeners[next].callback(args...);
        }
    }

private:
    struct Listener {
        int id;
        Callback<Args...> callback;
    };
    std::vector<Listener> _listeners;
    int _lastId = 0;
};

}  // namespace Engine
