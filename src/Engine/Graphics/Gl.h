#pragma once

#include <epoxy/gl.h>

#include <utility>

// Owning handles of GL objects. Only Graphics itself includes this.
namespace Engine::Gl {

template <auto release>
class Handle {
public:
    Handle() = default;
    explicit Handle(GLuint name) : _name(name) {}
    Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Handle() {
        if (_name) release(_name);
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

inline void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
inline void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
inline void DeleteProgram(GLuint name) { glDeleteProgram(name); }

using Texture = Handle<DeleteTexture>;
using Buffer = Handle<DeleteBuffer>;
using Framebuffer = Handle<DeleteFramebuffer>;
using Program = Handle<DeleteProgram>;

template <class Owner>
Owner Make(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return Owner(name);
}

// Smoothly filtered and clamped, with undefined pixels. It is left bound. With halvings, its level 0 has room for
// that many halved copies, which the caller fills, and it is filtered from them.
Texture MakeTexture(int width, int height, GLenum format = GL_RGBA, int halvings = 0);

// A texture to draw into.
struct Target {
    // Binds it for drawing; a change of size loses its pixels.
    void Bind(int newWidth, int newHeight, GLenum format = GL_RGBA);

    Texture texture;
    Framebuffer framebuffer;
    int width = 0;
    int height = 0;
};

}  // namespace Engine::Gl
