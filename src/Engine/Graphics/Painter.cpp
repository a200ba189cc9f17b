#include "Engine/Graphics/Painter.h"

#include <malloc.h>

#include "Engine/Core/Memory.h"
#include "Engine/Core/Timings.h"

#include "Engine/Graphics/Batcher.h"
#include "Engine/Graphics/Damage.h"
#include "Engine/Graphics/Shaders.h"
#include "Engine/Graphics/TextureStore.h"

namespace Engine {
namespace {

using Command = Batcher::Command;

constexpr float kIrisOpen = 2.5f;
constexpr float kGlowPerIntensity = 0.27f;
// Copying a picture to a screen of our own costs little beside painting a pixel. The window's own screen is stored
// upside down in software GL, which then copies by drawing.
constexpr double kCopyShare = 0.05;
// A picture of the first commands alone is kept when they fill more than this many screens: mostly the room.
constexpr double kBackdropScreens = 0.5;
// Software GL keeps a few of its last drawings, each holding what it used, and hands their slots out again in no set
// order, so that one slot may keep a deleted page for minutes. Sending off this many drawings passes through them all.
constexpr int kLetGoDrawings = 8;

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

// What covers leave of an area: a few rectangles that overlap none.
class Open {
public:
    static Open Of(const PixelRect& area) {
        Open open;
        open.Add(area);
        return open;
    }

    std::span<const PixelRect> Parts() const { return {_parts.data(), _count}; }
    bool IsEmpty() const { return _count == 0; }
    PixelRect Bounds() const {
        PixelRect bounds;
        for (const PixelRect& part : Parts()) bounds = bounds.IsEmpty() ? part : bounds.Including(part);
        return bounds;
    }

    // What is left of each part with the cover taken out: above and below it the part's width, beside it its height.
    // As it is when that would take more parts than are kept, each of which costs a draw of all that lies below.
    Open Without(const PixelRect& cover) const {
        Open left;
        for (const PixelRect& part : Parts()) {
            const PixelRect both = part.Within(cover);
            if (both.IsEmpty()) {
                if (!left.Add(part)) return *this;
                continue;
            }
            const int top = both.y + both.height;
            const int right = both.x + both.width;
            const std::array pieces{PixelRect{part.x, part.y, part.width, both.y - part.y},
                                    PixelRect{part.x, top, part.width, part.y + part.height - top},
                                    PixelRect{part.x, both.y, both.x - part.x, both.height},
                                    PixelRect{right, both.y, part.x + part.width - right, both.height}};
            for (const PixelRect& piece : pieces) {
                if (!left.Add(piece)) return *this;
            }
        }
        return left;
    }

private:
    static constexpr size_t kMostParts = 6;

    bool Add(const PixelRect& part) {
        if (part.IsEmpty()) return true;
        if (_count == kMostParts) return false;
        _parts[_count++] = part;
        return true;
    }

    std::array<PixelRect, kMostParts> _parts{};
    size_t _count = 0;
};

// What the game draws with, so that each can be made ready before it is needed: a variant of the shader, the kind of
// page it reads, and whether it draws into a mask layer. Software GL builds code for each variant and for each state
// it meets it in (the page's halves and filtering, the target's format, a clear within the scissor), which takes long
// enough the first time to miss several frames. Each is drawn into the screen as it is and into a texture like the
// kept pictures, which in a window are of another format.
enum class Page : std::uint8_t {
    None,
    // Uploaded whole, with no halves; also what a page drawn shrunk is drawn from until its halves come.
    Whole,
    // Whole, with its halves beside it.
    WithHalves,
    // From its halves.
    Halved,
};

struct Kind {
    unsigned features = 0;
    Page page = Page::None;
    bool intoMask = false;
    // A clear within the scissor, which the driver draws.
    bool clears = false;
};

constexpr auto kKinds = [] {
    std::array<Kind, 32> kinds;
    size_t next = 0;
    kinds[next++] = {.clears = true};
    kinds[next++] = {.intoMask = true, .clears = true};
    constexpr std::array masks{0u, unsigned(Shaders::kInsideMask), unsigned(Shaders::kOutsideMask)};
    for (const unsigned mask : masks) kinds[next++] = {mask};
    for (const Page page : {Page::Whole, Page::WithHalves}) {
        for (const unsigned mask : masks) kinds[next++] = {Shaders::kTextured | mask, page};
        kinds[next++] = {Shaders::kTextured | Shaders::kMaskShape, page, true};
        kinds[next++] = {Shaders::kTextured | Shaders::kGlow, page};
        kinds[next++] = {Shaders::kTextured | Shaders::kIris, page};
        kinds[next++] = {Shaders::kTextured | Shaders::kIrisShape, page};
    }
    for (const Page page : {Page::Halved, Page::Whole}) {
        for (const unsigned mask : masks) kinds[next++] = {Shaders::kShrunk | mask, page};
        kinds[next++] = {Shaders::kShrunk | Shaders::kMaskShape, page, true};
        kinds[next++] = {Shaders::kShrunk | Shaders::kGlow, page};
    }
    kinds[next++] = {Shaders::kIris};
    kinds[next++] = {Shaders::kIrisShape};
    kinds[next++] = {Shaders::kBlur, Page::Whole};
    return next == kinds.size() ? kinds : throw "the kinds are miscounted";
}();

void DrawTriangles(const Command& command) {
    // GL takes an offset into the bound buffer as a pointer.
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t)));  // NOLINT
}

}  // namespace

class Painter::Device {
public:
    Device() {
        _shaders.Use(Shaders::kTextured);
        MakeWarmingTextures();
    }

    // Into the bound framebuffer, which must be the screen's.
    void WarmUp(size_t kinds) {
        if (_warmed >= kKinds.size()) return;
        const Timings::Part part("warm up");
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_screenFramebuffer);
        AimAtCorner();
        glActiveTexture(GL_TEXTURE0 + Shaders::kMaskUnit);
        glBindTexture(GL_TEXTURE_2D, _warmingMask.texture);
        glActiveTexture(GL_TEXTURE0 + Shaders::kShapeUnit);
        glBindTexture(GL_TEXTURE_2D, _warmingPicture);
        glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
        for (size_t end = std::min(_warmed + kinds, kKinds.size()); _warmed < end; ++_warmed) {
            const Kind& kind = kKinds[_warmed];
            const bool blurs = kind.features & Shaders::kBlur;
            const std::array<GLuint, 2> screens{GLuint(_screenFramebuffer), _warmingTarget.framebuffer};
            const std::array<GLuint, 1> masks{_warmingMask.framebuffer};
            for (const GLuint into :
                 kind.intoMask ? std::span<const GLuint>(masks) : std::span<const GLuint>(screens)) {
                glBindFramebuffer(GL_FRAMEBUFFER, into);
                if (kind.clears) {
                    Clear({});
                    continue;
                }
                if (blurs) {
                    glDisable(GL_BLEND);
                } else {
                    glEnable(GL_BLEND);
                }
                glBindTexture(GL_TEXTURE_2D, kind.page == Page::Halved       ? _warmingHalved
                                             : kind.page == Page::WithHalves ? _warmingWithHalves
                                                                             : _warmingPicture);
                const Shaders::Variant& shader = Use(kind.features, {0, 0, 1, 1});
                glUniform4f(shader.values, 0, 0, 0, 0);
                glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            }
            // The blur halves what it reads by copying, and a kept picture is copied to the screen.
            if (blurs) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, _screenFramebuffer);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _warmingTarget.framebuffer);
                glBlitFramebuffer(0, 0, 2, 2, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
                Copy(_screenFramebuffer, _warmingTarget.framebuffer, {0, 0, 1, 1});
                Copy(_warmingTarget.framebuffer, _screenFramebuffer, {0, 0, 1, 1});
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
        glEnable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        // The driver halves a page by drawing too, when a large page uploaded whole is first drawn shrunk.
        if (_warmed == kKinds.size()) {
            glBindTexture(GL_TEXTURE_2D, _warmingHalved);
            glGenerateMipmap(GL_TEXTURE_2D);
            glFinish();
            // The shader compiler's code is done with.
            Memory::GiveBackCode();
        }
    }

    void Paint(const Batcher& batches, bool whole) {
        const Timings::Part part("paint");
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_screenFramebuffer);
        _screen = batches.ScreenArea();
        // What the driver built code with since, and no frame runs, goes.
        Memory::GiveBackCodeSoon();
        PrepareTextures(batches, whole);
        {
            const Timings::Part geometry("geometry");
            UploadGeometry(batches);
        }
        std::vector<PixelRect> changed;
        {
            const Timings::Part part("damage");
            changed = _damage.Since(batches, [this](const Command& command) { return LookOf(command); });
        }
        // A picture is kept while painting what changes over it, and copying it to the screen, costs less than
        // painting the screen whole; then a frame that paints the kept picture whole makes it ready. Behind what
        // changes, the first commands, mostly the room, may come from a picture of them alone, kept while they stay
        // as they are.
        const std::array wholeScreen{_screen};
        const double screenPixels = double(_screen.width) * _screen.height;
        const double wholePixels = _damage.PixelsWithin(batches, wholeScreen);
        const double copyPixels = screenPixels * (_screenFramebuffer == 0 ? 1 : kCopyShare);
        if (_damage.Unchanged() < _backdropLength) _backdropLength = 0;
        const bool keeps = _damage.PixelsWithin(batches, changed, _backdropLength) + copyPixels < wholePixels;
        const bool isCurrent =
            keeps && _canvasIsCurrent && _canvas.width == _screen.width && _canvas.height == _screen.height;
        _canvasIsCurrent = keeps;
        // Named for `playtest --explain`: what changed covers all of it, or would cost more than painting it whole.
        const bool changedAll = changed.size() == 1 && changed[0] == _screen;
        if (!isCurrent) changed.assign(wholeScreen.begin(), wholeScreen.end());
        const Timings::Part draws(isCurrent    ? "changed areas"
                                  : changedAll ? "whole screen"
                                  : keeps      ? "whole screen to keep"
                                               : "whole screen, most changed");
        glViewport(0, 0, _screen.width, _screen.height);
        glDisable(GL_DITHER);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const size_t steady = _damage.Steady();
        const double steadyPixels = wholePixels - _damage.PixelsWithin(batches, wholeScreen, steady);
        if (keeps && _backdropLength == 0 && steadyPixels > screenPixels * kBackdropScreens) {
            const Timings::Part backdrop("backdrop");
            _backdrop.Bind(_screen.width, _screen.height);
            Uncover(batches, _screen, 0, steady);
            Run(batches, _backdrop.framebuffer, 0, steady);
            _backdropLength = steady;
        }
        if (keeps) _canvas.Bind(_screen.width, _screen.height);
        const size_t first = keeps ? _backdropLength : 0;
        // Each changed area is painted from the bottom up; what lies outside them all is as the last frame left it.
        // The kept room goes behind them all first: software GL finishes what it has been given before it copies.
        const size_t end = batches.Commands().size();
        for (const PixelRect& area : first > 0 ? std::span(changed) : std::span<const PixelRect>()) {
            const Open below = Uncover(batches, area, first, end);
            for (const PixelRect& part : below.Parts()) Copy(_backdrop.framebuffer, _canvas.framebuffer, part);
        }
        for (const PixelRect& area : changed) {
            Uncover(batches, area, first, end);
            Run(batches, keeps ? GLint(_canvas.framebuffer) : _screenFramebuffer, first, end);
        }
        glDisable(GL_SCISSOR_TEST);
        // The kept picture goes to the screen whole, whose pixels the driver need not have kept.
        if (keeps) Copy(_canvas.framebuffer, _screenFramebuffer, _screen);
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    }

    bool HasWarmedUp() const { return _warmed == kKinds.size(); }

private:
    // A mask's shape may be late as well, since it is as small as what it shows or hides; the iris's may not.
    void PrepareTextures(const Batcher& batches, bool whole) {
        const Timings::Part part("textures");
        const float screen = float(_screen.width) * _screen.height;
        std::vector<TextureStore::Use> used;
        for (const Command& command : batches.Commands()) {
            if (command.style.texture)
                used.push_back({command.style.texture, command.shrunk, command.pixels, command.fullSize});
            if (const Asset<Sprite> shape = IrisShape(command.style.material))
                used.push_back({shape->texture.get(), false, screen, true});
        }
        // As it grows it is drawn shrunk first, and soon whole.
        for (const Texture* texture : batches.Awaited()) used.push_back({texture, true, 0, true});
        const bool hasForgotten = _textures.Forget();
        if (_textures.Keep(used) || hasForgotten) LetGoOfDeleted();
        _textures.Prepare(screen, whole);
    }

    // Whether the command, drawn now, would leave nothing below it showing within its cover.
    bool Covers(const Command& command) const {
        if (command.kind != Command::Kind::Draw || command.cover.IsEmpty()) return false;
        const Texture* page = command.style.texture;
        return (!page || _textures.IsReady(*page)) && (!command.coverMask || _textures.IsReady(*command.coverMask));
    }

    // Finds what the commands from `first` to before `end` may show of the area, each (`_open`), from the top down:
    // below one that covers a part of it, only what it leaves. Mask layers are drawn for all that reads them, and
    // under a blur, which reads what lies around, all is painted. Returns what they leave of the area for what lies
    // below them.
    Open Uncover(const Batcher& batches, const PixelRect& area, size_t first, size_t end) {
        const std::vector<Command>& commands = batches.Commands();
        _open.assign(end - first, Open::Of(area));
        if (std::any_of(commands.begin() + std::ptrdiff_t(first), commands.begin() + std::ptrdiff_t(end),
                        [](const Command& command) { return command.kind == Command::Kind::Blur; }))
            return Open::Of(area);
        // From the top down: what covers, and what reads each mask layer, since it last was cleared.
        Open left = Open::Of(area);
        std::map<int, PixelRect> read;
        for (size_t i = end; i-- > first;) {
            const Command& command = commands[i];
            Open& open = _open[i - first];
            if (command.target == Batcher::kNone) {
                open = left;
                if (!left.IsEmpty() && Covers(command)) left = left.Without(command.cover);
            } else {
                open = Open::Of(read[command.target]);
                if (command.kind == Command::Kind::Clear) read[command.target] = {};
            }
            if (command.maskLayer != Batcher::kNone && !open.IsEmpty()) {
                PixelRect& reads = read[command.maskLayer];
                reads = reads.IsEmpty() ? open.Bounds() : reads.Including(open.Bounds());
            }
        }
        return left;
    }

    // The commands from `first` to before `end`, within what `Uncover` left of the area, into the framebuffer.
    void Run(const Batcher& batches, GLint into, size_t first, size_t end) {
        _into = into;
        glBindFramebuffer(GL_FRAMEBUFFER, _into);
        _target = Batcher::kNone;
        const std::vector<PixelRect>& bounds = _damage.Bounds();
        for (size_t i = first; i < end; ++i) {
            const Command& command = batches.Commands()[i];
            // What lies wholly outside the area, or under what covers it, is not sent at all, which software GL would
            // set up to no avail.
            for (const PixelRect& part : _open[i - first].Parts()) {
                const PixelRect within = (i < bounds.size() ? bounds[i] : command.area).Within(part);
                if (within.IsEmpty()) continue;
                Aim(command.target);
                Scissor(within);
                switch (command.kind) {
                    case Command::Kind::Clear: Clear(command.clearColor); break;
                    case Command::Kind::Draw: Draw(command); break;
                    case Command::Kind::Blur: Blur(command); break;
                }
            }
        }
        Aim(Batcher::kNone);
    }

    static void Copy(GLuint from, GLuint to, const PixelRect& area) {
        const bool scissors = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        const int right = area.x + area.width;
        const int top = area.y + area.height;
        glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (scissors) glEnable(GL_SCISSOR_TEST);
    }

    // One transparent pixel in the corner, drawn over itself: the geometry and the state for it.
    void AimAtCorner() {
        using Corner = Batcher::ScreenVertex;
        const Corner corners[] = {{{0, 0}, {0, 0}, {}}, {{2, 0}, {1, 0}, {}}, {{0, 2}, {0, 1}, {}}};
        const std::uint32_t indices[] = {0, 1, 2};
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
        SetAttributes();
        glDisable(GL_DITHER);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glViewport(0, 0, 1, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // The driver holds on to what its last drawings used until it has sent off more that really draw, so that a
    // deleted page stays in memory, for seconds or minutes, and new pages upload beside it. Drawings of a transparent
    // pixel let go of it; the frame's geometry is uploaded after this.
    void LetGoOfDeleted() {
        const Timings::Part part("let go");
        AimAtCorner();
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
        glBindTexture(GL_TEXTURE_2D, _warmingPicture);
        Use(Shaders::kTextured, {0, 0, 1, 1});
        for (int drawing = 0; drawing < kLetGoDrawings; ++drawing) {
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            glFlush();
        }
        glFinish();
        glDisable(GL_SCISSOR_TEST);
        // Hand the pages' room back before new ones arrive, or the allocator keeps it scattered between what stays
        // and the peaks climb from scene to scene.
        malloc_trim(0);
    }

    void UploadGeometry(const Batcher& batches) const {
        const std::span vertices = batches.Vertices();
        const std::span indices = batches.Indices();
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
        SetAttributes();
    }

    // Textures like the game's in all that the driver builds code for: pages and the screen are of any size, so
    // these are not powers of two. Each is transparent, and each of the ways a page is drawn has one: whole with no
    // halves, whole with its halves beside it, and shrunk from its halves.
    void MakeWarmingTextures() {
        constexpr int kSide = 24;
        const std::vector<Pixel> clear(kSide * kSide);
        _warmingPicture = Gl::MakeTexture(kSide, kSide);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        for (Gl::Texture* halved : {&_warmingHalved, &_warmingWithHalves}) {
            *halved = Gl::MakeTexture(kSide, kSide, GL_RGBA, PageDecoder::kHalvings);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
            // As the pages' halves are given: each level made, not only filled, or the texture is incomplete and
            // the driver draws it as a texture of another kind.
            for (int level = 1; level <= PageDecoder::kHalvings; ++level) {
                glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, kSide >> level, kSide >> level, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, clear.data());
            }
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        _warmingMask.Bind(3, 3, GL_RED);
        Clear({});
        _warmingTarget.Bind(3, 3);
        Clear({});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    static void SetAttributes() {
        using Corner = Batcher::ScreenVertex;
        const auto attribute = [](GLuint location, GLint count, GLenum type, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Corner),
                                  reinterpret_cast<const void*>(offset));  // NOLINT: an offset, as above
        };
        attribute(0, 2, GL_FLOAT, offsetof(Corner, position));
        attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    }

    void Aim(int target) {
        if (std::exchange(_target, target) == target) return;
        if (target == Batcher::kNone) return glBindFramebuffer(GL_FRAMEBUFFER, _into);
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

    // What a draw sets beside its vertices: the shader's values, and for an iris with a shape, its place on its page.
    struct Values {
        glm::vec4 values{};
        glm::vec4 shapeUv{};
    };

    Values ValuesOf(const Command& command, unsigned features) const {
        const Batcher::Style& style = command.style;
        if (features & Shaders::kMaskShape) return {{style.cutoff, 0, 0, 0}};
        if (features & Shaders::kGlow) {
            return {{Clamp01(style.material->GetFloat("_Intensity") * kGlowPerIntensity), 0, 0, 0}};
        }
        if (!(features & (Shaders::kIris | Shaders::kIrisShape))) return {};
        // An open iris reaches every corner from anywhere. A shape may not, so the cover also fades as it nears open.
        const Material& material = *style.material;
        const Vec2 screen(_screen.width, _screen.height);
        const Vec2 center = material.GetVector("_MaskPosition") * screen;
        const float open = std::max(material.GetFloat("_Scale") / kIrisOpen, 0.0f);
        Values values{{center.x, center.y, open * length(screen), 1 - glm::smoothstep(0.85f, 1.0f, open)}};
        if (const Asset<Sprite> shape = IrisShape(&material)) {
            const Rect uv = shape->Uv();
            values.shapeUv = {uv.min.x, uv.min.y, uv.Size().x, uv.Size().y};
        }
        return values;
    }

    Damage::Look LookOf(const Command& command) const {
        if (command.kind != Command::Kind::Draw) return {};
        const Batcher::Style& style = command.style;
        const Values values = ValuesOf(command, FeaturesOf(command));
        Damage::Look look{.texture = style.texture ? _textures.Version(*style.texture) : 0};
        if (const Asset<Sprite> shape = IrisShape(style.material)) look.shape = _textures.Version(*shape->texture);
        std::copy_n(&values.values.x, 4, look.values.begin());
        std::copy_n(&values.shapeUv.x, 4, look.values.begin() + 4);
        return look;
    }

    void Draw(const Command& command) {
        const Batcher::Style& style = command.style;
        if (style.texture && !_textures.IsReady(*style.texture)) return;
        const unsigned features = FeaturesOf(command);
        const Shaders::Variant& shader = Use(features, _screen);
        const Values values = ValuesOf(command, features);
        if (features & (Shaders::kMaskShape | Shaders::kGlow | Shaders::kIris | Shaders::kIrisShape)) {
            glUniform4fv(shader.values, 1, &values.values.x);
        }
        if (const Asset<Sprite> shape = IrisShape(style.material)) {
            glUniform4fv(shader.shapeUv, 1, &values.shapeUv.x);
            glActiveTexture(GL_TEXTURE0 + Shaders::kShapeUnit);
            _textures.Bind(*shape->texture, false);
        }
        if (command.maskLayer != Batcher::kNone) {
            glActiveTexture(GL_TEXTURE0 + Shaders::kMaskUnit);
            glBindTexture(GL_TEXTURE_2D, _maskLayers[command.maskLayer].texture);
        }
        glActiveTexture(GL_TEXTURE0 + Shaders::kPictureUnit);
        if (style.texture) _textures.Bind(*style.texture, command.shrunk);
        DrawTriangles(command);
    }

    void Blur(const Command& command) {
        const Timings::Part part("blur");
        const PixelRect& area = command.area;
        const int width = (area.width + 1) / 2;
        const int height = (area.height + 1) / 2;
        glDisable(GL_SCISSOR_TEST);
        _blurHalves[0].Bind(width, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _into);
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

        glBindFramebuffer(GL_FRAMEBUFFER, _into);
        glViewport(0, 0, _screen.width, _screen.height);
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        Use(Shaders::kTextured, _screen);
        glBindTexture(GL_TEXTURE_2D, _blurHalves[0].texture);
        DrawTriangles(command);
    }

    Shaders _shaders;
    size_t _warmed = 0;
    Gl::Texture _warmingPicture, _warmingHalved, _warmingWithHalves;
    Gl::Target _warmingMask, _warmingTarget;
    TextureStore _textures;
    Gl::Buffer _vertices = Gl::Make<Gl::Buffer>(glGenBuffers);
    Gl::Buffer _indices = Gl::Make<Gl::Buffer>(glGenBuffers);
    // The picture, kept from frame to frame, and what changed since it was last painted.
    Gl::Target _canvas;
    bool _canvasIsCurrent = false;
    // The first commands alone, while they stay as they are.
    Gl::Target _backdrop;
    size_t _backdropLength = 0;
    Damage _damage;
    // The canvas or the screen.
    GLint _into = 0;
    std::map<int, Gl::Target> _maskLayers;
    // What each command being run may show of its area.
    std::vector<Open> _open;
    std::array<Gl::Target, 2> _blurHalves;
    PixelRect _screen;
    GLint _screenFramebuffer = 0;
    int _target = Batcher::kNone;
};

Painter::Painter() : _device(std::make_unique<Device>()) {}
Painter::~Painter() = default;

void Painter::Paint(const Frame& frame, bool whole) {
    // The first picture waits for nothing; after it, a kind or two a frame until all are ready.
    if (std::exchange(_hasPainted, true)) _device->WarmUp(kKindsAFrame);
    _device->Paint(frame.Batches(), whole);
}

void Painter::WarmUp() { _device->WarmUp(kKinds.size()); }

}  // namespace Engine
