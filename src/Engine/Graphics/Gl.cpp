/*
 * Creates textures and the framebuffers that draw into them. These calls need a current GL context
 * and leave what they make bound.
 */
#include "Engine/Graphics/Gl.h"

namespace Engine::Gl {

Texture MakeTexture(int width, int height, GLenum format, int halvings) {
    auto texture = Make<Texture>(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Set first: a driver that expects a mip chain allocates one.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    if (halvings > 0) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // GL treats a mipmapped texture as incomplete while levels up to its maximum are missing,
        // so the chain ends at the last one the caller fills: levels 0 to 2 for 2 halvings.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, halvings);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    return texture;
}

void Target::Bind(int newWidth, int newHeight, GLenum format) {
    if (!framebuffer) framebuffer = Make<Framebuffer>(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (newWidth == width && newHeight == height) return;
    // Assigning swaps the handles, so the old texture ends up in the temporary and is deleted with
    // it. The framebuffer stays and gets the new texture attached.
    texture = MakeTexture(width = newWidth, height = newHeight, format);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace Engine::Gl
