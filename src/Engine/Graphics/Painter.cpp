#include "Engine/Graphics/Painter.h"

#include <malloc.h>

#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Shaders.h"
#include "Engine/Graphics/TextureStore.h"

namespace Engine {
namespace {

using Command = Batcher::Command;

constexpr float kIrisOpen = 2.5f;
constexpr float kGlowPerIntensity = 0.27f;

Asset<Sprite> IrisShape(const Material* material) {
    return material && material->shader == Shader::Iris ? material->GetTexture("_MaskTex") : nullptr;
}

unsigned FeaturesOf(const Command& command) {
    const Batcher::Style& style = command.style;
    unsigned features = 0;
    if (style.texture) features |= command.shrunk ? Shaders::kShrunk : Shaders::kTextured;
    if (command.maskLayer != Batcher::kNone)
        features |= style.outsideMask ? Shaders::kOutsideMask : Shaders::kInsideMask;
    if (command.target != Batcher::kNone) features |= Shaders::kMaskShape;
    if (style.material && style.material->shader == Shader::Glow) features |= Shaders::kGlow;
    if (style.material && style.material->shader == Shader::Iris) {
        features |= IrisShape(style.material) ? Shaders::kIrisShape : Shaders::kIris;
    }
    return features;
}

void Scissor(const PixelRect& area) { glScissor(area.x, area.y, area.width, area.height); }

void DrawTriangles(const Command& command) {
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace

class Painter::Device {
public:
    Device() { _shaders.Use(Shaders::kTextured); }

    void Paint(const Batcher& batches) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_screenFramebuffer);
        _screen = batches.ScreenArea();
        _target = Batcher::kNone;
        UploadGeometry(batches);
        if (_textures.Forget() && batches.Indices().size() >= 3) LetGoOfDeleted();
        PrepareTextures(batches);
        glViewport(0, 0, _screen.width, _screen.height);
        glDisable(GL_DITHER);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        for (const Command& command : batches.Commands()) {
            Aim(command.target);
            Scissor(command.area);
            switch (command.kind) {
                case Command::Kind::Clear: Clear(command.clearColor); break;
                case Command::Kind::Draw: Draw(command); break;
                case Command::Kind::Blur: Blur(command); break;
            }
        }
        Aim(Batcher::kNone);
        glDisable(GL_SCISSOR_TEST);
    }

private:
    void PrepareTextures(const Batcher& batches) {
        std::vector<TextureStore::Use> used;
        for (const Command& command : batches.Commands()) {
            if (command.style.texture) used.push_back({command.style.texture, command.shrunk});
            if (const Asset<Sprite> shape = IrisShape(command.style.material))
                used.push_back({shape->texture.get(), false});
        }
        _textures.Prepare(used);
    }

    // The driver frees a deleted texture only once a draw has replaced its bindings, so that without this a new
    // scene's pages would be uploaded while the old scene's still take memory. It draws nothing.
    void LetGoOfDeleted() {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        Use(Shaders::kTextured, _screen);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        glDisable(GL_SCISSOR_TEST);
        // The driver has freed the pages just now; hand their room back before new ones arrive, or the allocator
        // keeps it scattered between what stays and the peaks climb from scene to scene.
        malloc_trim(0);
    }

    void UploadGeometry(const Batcher& batches) const {
        using Corner = Batcher::ScreenVertex;
        const std::span vertices = batches.Vertices();
        const std::span indices = batches.Indices();
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

        const auto attribute = [](GLuint location, GLint count, GLenum type, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Corner),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, GL_FLOAT, offsetof(Corner, position));
        attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    }

    void Aim(int target) {
        if (std::exchange(_target, target) == target) return;
        if (target == Batcher::kNone) return glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
        _maskLayers[target].Bind(_screen.width, _screen.height, GL_RED);
    }

    static void Clear(Color color) {
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // `area` is the part of the screen that fills the GL viewport.
    const Shaders::Variant& Use(unsigned features, const PixelRect& area) {
        const Shaders::Variant& shader = _shaders.Use(features);
        const Vec2 scale = 2.0f / Vec2(area.width, area.height);
        glUniform4f(shader.toClip, scale.x, scale.y, -1 - area.x * scale.x, -1 - area.y * scale.y);
        return shader;
    }

    void Draw(const Command& command) {
        const Batcher::Style& style = command.style;
        const unsigned features = FeaturesOf(command);
        const Shaders::Variant& shader = Use(features, _screen);
        if (features & Shaders::kMaskShape) glUniform4f(shader.values, style.cutoff, 0, 0, 0);
        if (features & Shaders::kGlow) {
            glUniform4f(shader.values, Clamp01(style.material->GetFloat("_Intensity") * kGlowPerIntensity), 0, 0, 0);
        }
        if (features & (Shaders::kIris | Shaders::kIrisShape)) SetIris(shader, *style.material);
        if (command.maskLayer != Batcher::kNone) {
            glActiveTexture(GL_TEXTURE0 + Shaders::kMaskUnit);
            glBindTexture(GL_TEXTURE_2D, _maskLayers[command.maskLayer].texture);
        }
        glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
        if (style.texture) _textures.Bind(*style.texture, command.shrunk);
        DrawTriangles(command);
    }

    // An open iris reaches every corner from anywhere. A shape may not, so the cover also fades as it nears open.
    void SetIris(const Shaders::Variant& shader, const Material& material) {
        const Vec2 screen(_screen.width, _screen.height);
        const Vec2 center = material.GetVector("_MaskPosition") * screen;
        const float open = std::max(material.GetFloat("_Scale") / kIrisOpen, 0.0f);
        glUniform4f(shader.values, center.x, center.y, open * length(screen), 1 - glm::smoothstep(0.85f, 1.0f, open));
        if (const Asset<Sprite> shape = IrisShape(&material)) {
            const Rect uv = shape->Uv();
            glUniform4f(shader.shapeUv, uv.min.x, uv.min.y, uv.Size().x, uv.Size().y);
            glActiveTexture(GL_TEXTURE0 + Shaders::kShapeUnit);
            _textures.Bind(*shape->texture, false);
        }
    }

    void Blur(const Command& command) {
        const PixelRect& area = command.area;
        const int width = (area.width + 1) / 2;
        const int height = (area.height + 1) / 2;
        glDisable(GL_SCISSOR_TEST);
        _blurHalves[0].Bind(width, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _screenFramebuffer);
        glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, width, height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);

        // The taps are half a standard deviation apart.
        const Vec2 step = command.blurPixels / 2 / Vec2(area.width, area.height);
        const Shaders::Variant& shader = Use(Shaders::kBlur, area);
        glViewport(0, 0, width, height);
        glDisable(GL_BLEND);
        for (const int source : {0, 1}) {
            _blurHalves[1 - source].Bind(width, height);
            glBindTexture(GL_TEXTURE_2D, _blurHalves[source].texture);
            glUniform4f(shader.values, source == 0 ? step.x : 0, source == 1 ? step.y : 0, 0, 0);
            DrawTriangles(command);
        }

        glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
        glViewport(0, 0, _screen.width, _screen.height);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        Use(Shaders::kTextured, _screen);
        glBindTexture(GL_TEXTURE_2D, _blurHalves[0].texture);
        DrawTriangles(command);
    }

    Shaders _shaders;
    TextureStore _textures;
    Gl::Buffer _vertices = Gl::Make<Gl::Buffer>(glGenBuffers);
    Gl::Buffer _indices = Gl::Make<Gl::Buffer>(glGenBuffers);
    std::map<int, Gl::Target> _maskLayers;
    std::array<Gl::Target, 2> _blurHalves;
    PixelRect _screen;
    GLint _screenFramebuffer = 0;
    int _target = Batcher::kNone;
};

Painter::Painter() : _device(std::make_unique<Device>()) {}
Painter::~Painter() = default;
void Painter::Paint(const Frame& frame) { _device->Paint(frame.Batches()); }

}  // namespace Engine
