#pragma once

#include <memory>

namespace Engine {

template <auto release>
struct ReleaseWith {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

// Owns a thing of a C library, which that function frees.
template <class T, auto release>
using LibraryHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace Engine
