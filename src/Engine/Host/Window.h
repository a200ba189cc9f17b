#pragma once

#include <SDL.h>

#include "Engine/Core/LibraryHandle.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Host/Desktop.h"
#include "Engine/Input/Input.h"

namespace Engine {

// The game's window with its GL context. Game code has no need of it.
class Window {
public:
    // Throws when there is no display or no GL.
    explicit Window(const WindowOptions& options);

    // Tells the screen its size in real pixels.
    void Measure();
    // Posts a pointer or key event as input; any other is ignored.
    void Post(const SDL_Event& event) const;
    void Present();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Vec2 FromWindow(int x, int y) const;
    static void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);

    Video _video;
    LibraryHandle<SDL_Window, SDL_DestroyWindow> _window;
    LibraryHandle<void, SDL_GL_DeleteContext> _context;
    std::optional<Painter> _painter;
    Frame _frame;
    // Real pixels per window point; more than one on a dense screen.
    Vec2 _density{1, 1};
};

}  // namespace Engine
