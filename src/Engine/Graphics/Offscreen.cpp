/*
 * Draws frames without a window, through a surfaceless EGL context into a framebuffer. Capture
 * builds a frame, paints it and reads the pixels back. Painting and warming up both end in
 * glFinish, so the GPU is done when they return. The context is current only on the thread that
 * constructed it, so later calls belong there.
 */
#include "Engine/Graphics/Offscreen.h"

#include <epoxy/egl.h>

#include "Engine/Core/Timings.h"
#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Gl.h"
#include "Engine/Graphics/Painter.h"

namespace Engine {
namespace {

// The display is never terminated: that would unload the driver, only for the next context to load it again.
class HeadlessContext {
public:
    HeadlessContext() {
        // A client extension, so it is queried without a display. If it is absent, _display stays
        // null and the constructor throws below.
        if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            _display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (_display && eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        }
        if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
            throw std::runtime_error("there is no OpenGL ES 3 to draw with");
        }
    }
    ~HeadlessContext() {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace

struct Offscreen::Context {
    // Must stay first: members are destroyed in reverse order, so the target and painter go while
    // the context is still current.
    HeadlessContext gl;
    Gl::Target screen;
    Painter painter;
    Frame frame;
};

Offscreen::Offscreen() : _context(std::make_unique<Context>()) {}
Offscreen::~Offscreen() = default;

void Offscreen::Paint(const Frame& frame) { Paint(frame, false); }

void Offscreen::Paint(const Frame& frame, bool whole) {
    const PixelRect& area = frame.Batches().ScreenArea();
    _context->screen.Bind(area.width, area.height);
    _context->painter.Paint(frame, whole);
    const Timings::Part part("finish");
    glFinish();
}

void Offscreen::WarmUp() {
    // Binds one pixel only when there is no framebuffer yet, so an existing target keeps its size.
    if (!_context->screen.framebuffer) _context->screen.Bind(1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, _context->screen.framebuffer);
    _context->painter.WarmUp();
    glFinish();
}

Image Offscreen::Capture(bool waitForEveryPage) {
    _context->frame.Build();
    Paint(_context->frame, waitForEveryPage);
    Image image(_context->screen.width, _context->screen.height);
    // Four bytes a pixel leave no row padding at GL's default alignment, and GL's bottom-up rows
    // match Image.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace Engine
