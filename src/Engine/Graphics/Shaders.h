#pragma once

#include <map>

#include "Engine/Graphics/Gl.h"

namespace Engine {

// The variants of the one shader, each compiled when first used. A variant does only what its shapes need, because
// software GL pays for every instruction on every pixel.
class Shaders {
public:
    enum Feature : unsigned {
        kTextured = 1,
        kShrunk = 2,
        kInsideMask = 4,
        kOutsideMask = 8,
        kMaskShape = 16,
        kGlow = 32,
        kIris = 64,
        kIrisShape = 128,
        kBlur = 256,
    };
    // Texture units.
    static constexpr int kPictureUnit = 0;
    static constexpr int kMaskUnit = 1;
    static constexpr int kShapeUnit = 2;

    // Where a variant takes its uniforms; the shader's source says what they mean.
    struct Variant {
        Gl::Program program;
        GLint toClip;
        GLint values;
        GLint shapeUv;
    };

    // Makes it current. Throws when it does not compile.
    const Variant& Use(unsigned features);

private:
    std::map<unsigned, Variant> _variants;
};

}  // namespace Engine
