/*
 * Opens a window with an OpenGL ES context, passes SDL's events on to Input and draws a frame at
 * each Present. Construction goes from the video subsystem to the window, its context and then the
 * painter, as each step builds on the one before. SDL counts positions from the top left and Input
 * from the bottom left, so pointer positions are flipped on the way. Mouse positions also depend
 * on the density that Measure last found, so it must run again when the window changes size.
 */
#include "Engine/Host/Window.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprite.h"

namespace Engine {
namespace {

// Reads SDL's last error, so call it before another SDL call can replace the text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void PostKey(const SDL_KeyboardEvent& event) {
    // A key that is not listed is dropped here. Typed characters come separately, as
    // SDL_TEXTINPUT.
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},        {SDLK_SPACE, Key::Space}};
    const auto key = keys.find(event.keysym.sym);
    if (key == keys.end()) return;
    event.state == SDL_PRESSED ? Input::PostKeyDown(key->second, event.repeat) : Input::PostKeyUp(key->second);
}

// Image rows run from the bottom up and SDL's from the top down, so the rows are copied in
// reverse.
void SetIcon(SDL_Window* window, const Image& icon) {
    std::vector<Pixel> topDown;
    for (int y = icon.height - 1; y >= 0; --y)
        topDown.insert(topDown.end(), &icon.At(0, y), &icon.At(0, y) + icon.width);
    // The surface borrows the pixels of topDown, which must outlive it. Being declared later, the
    // surface is freed first.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.width, icon.height, 32, icon.width * sizeof(Pixel),
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL can make mouse events out of touches and the reverse. With both off, one tap is not
    // posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL ends up with a driver that shows nothing, and the game would run unseen.
    std::string drivers = SDL_getenv("DISPLAY") ? "x11," : "";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    // SDL tries the drivers in order, for example x11, wayland, KMSDRM. At default priority the
    // list gives way to a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, (drivers + "KMSDRM").c_str(), SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to show the game on");
}

Window::Window(const WindowOptions& options) {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // One check covers both failures, since without a window the context stays empty too.
    if (!_context) Fail("the game needs OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    if (!options.icon.empty()) SetIcon(_window.get(), Sprite::Load(options.icon)->ReadPixels());
    // The painter is optional so that it can be made here, after the context, and not with the
    // other members.
    _painter.emplace();
    Measure();
}

void Window::Measure() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    Screen::SetSize(pixels.x, pixels.y);
    // A window 800 points wide with 1600 pixels has a density of 2. The lower bound of 1 avoids
    // dividing by zero.
    _density = Screen::Size() / Vec2(glm::max(points, 1));
}

Vec2 Window::FromWindow(int x, int y) const {
    // The half aims at the middle of the point. With density 2 and a height of 1200, y = 0 becomes
    // pixel 1 from the top, which is 1199 from the bottom.
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * _density;
    return {pixel.x, Screen::Height() - pixel.y};
}

void Window::PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad reports its fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window, so the density plays no part: y =
    // 0.25 on a height of 1000 becomes 750.
    Input::PostTouch(event.fingerId, phase, Vec2(event.x, 1 - event.y) * Screen::Size());
}

void Window::Post(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::PostMouseMove(FromWindow(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) Input::PostRightButton(event.button.state == SDL_PRESSED);
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::PostMouseButton(event.button.state == SDL_PRESSED,
                                          FromWindow(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return Input::PostMouseWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        default: return;
    }
}

void Window::Present() {
    // SDL is told just when the wish and its state differ, so the on-screen keyboard is not asked
    // for again in each frame.
    if (Input::IsTextWanted() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    Log::Guarded([this] {
        _frame.Build();
        _painter->Paint(_frame);
    });
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Engine
