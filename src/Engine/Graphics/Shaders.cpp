/*
 * Builds shader programs on demand from one vertex and one fragment source. Use takes a set of
 * feature bits and looks for a program already built for it; failing that, Compile turns the bits
 * into #define lines ahead of both sources and links them. Either way the program is current when
 * Use returns, so the caller can set the uniforms at the locations in the returned variant.
 */
#include "Engine/Graphics/Shaders.h"

namespace Engine {
namespace {

// In the order of the bits of Shaders::Feature.
constexpr std::string_view kFeatureNames[] = {"TEXTURED", "SHRUNK", "INSIDE_MASK", "OUTSIDE_MASK", "MASK_SHAPE",
                                              "GLOW",     "IRIS",   "IRIS_SHAPE",  "BLUR"};

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 toClip;  // Scale, then shift.
out vec2 uv;
out vec4 tint;

void main() {
    uv = vertexUv;
    tint = vertexColor;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0, 1);
}
)";

constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform sampler2D shape;
// MASK_SHAPE: the cut-off. GLOW: the strength. IRIS: centre and radius in pixels, then opacity. BLUR: the tap step.
uniform vec4 values;
uniform vec4 shapeUv;  // Corner, then size.
in vec2 uv;
in vec4 tint;
out vec4 color;

// Whether alpha is above the cut-off, with an edge one screen pixel soft at any magnification.
float Above(float alpha, float cutoff) {
    float soft = fwidth(alpha) * 0.5;
    float low = max(cutoff - soft, 0.0);
    return clamp((alpha - low) / max(min(cutoff + soft, 1.0) - low, 0.001), 0.0, 1.0);
}

void main() {
#if defined(BLUR)
    const float weights[5] = float[](0.2042, 0.1802, 0.1238, 0.0663, 0.0276);
    color = vec4(0);
    for (int i = -4; i <= 4; ++i) color += texture(picture, uv + values.xy * float(i)) * weights[abs(i)];
#else
  #if defined(SHRUNK)
    // The bias picks the copy just larger than the shape, never a smaller one.
    vec4 texel = texture(picture, uv, -0.5);
  #elif defined(TEXTURED)
    vec4 texel = texture(picture, uv);
  #else
    vec4 texel = vec4(1);
  #endif
  #ifdef MASK_SHAPE
    color = vec4(Above(texel.a, values.x));
  #else
    color = texel * tint;
  #endif
#endif

#ifdef GLOW
    color.rgb = mix(color.rgb, vec3(1.0, 0.96, 0.55) * color.a, values.x);
#endif
#if defined(IRIS_SHAPE)
    vec2 within = (gl_FragCoord.xy - values.xy) / max(2.0 * values.z, 0.001) + 0.5;
    vec2 nearest = clamp(within, 0.0, 1.0);
    float hole = Above(texture(shape, shapeUv.xy + nearest * shapeUv.zw).a, 0.5);
    color *= (nearest == within ? 1.0 - hole : 1.0) * values.w;
#elif defined(IRIS)
    color *= clamp(distance(gl_FragCoord.xy, values.xy) - values.z + 1.0, 0.0, 1.0) * values.w;
#endif
#if defined(INSIDE_MASK)
    color *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#elif defined(OUTSIDE_MASK)
    color *= 1.0 - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).r;
#endif
}
)";

Gl::Program Compile(unsigned features) {
    // The version must be the first line of the source, so the defines follow it.
    std::string header = "#version 300 es\n";
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        // Features 5, bits 0 and 2, defines TEXTURED and INSIDE_MASK.
        if (features >> bit & 1) header += fmt::format("#define {}\n", kFeatureNames[bit]);
    }

    Gl::Program program(glCreateProgram());
    char log[1024] = "";
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexSource), {GL_FRAGMENT_SHADER, kFragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        const char* parts[] = {header.c_str(), source};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        // Keeps the first log that has text, so the fragment shader's cannot replace the vertex
        // shader's.
        if (!log[0]) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(program, shader);
        // Only marks it for deletion: it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one test covers both.
    if (!linked) throw std::runtime_error(fmt::format("OpenGL ES 3 could not compile a shader: {}", log));
    return program;
}

}  // namespace

const Shaders::Variant& Shaders::Use(unsigned features) {
    if (const auto known = _variants.find(features); known != _variants.end()) {
        glUseProgram(known->second.program);
        return known->second;
    }
    Gl::Program program = Compile(features);
    // Copies the program's name, because the lookups below still need it after the program has
    // been moved from. A uniform that the variant lacks gives -1, which GL ignores when it is set.
    const auto uniform = [name = GLuint(program)](const char* field) { return glGetUniformLocation(name, field); };
    glUseProgram(program);
    // Samplers belong to the program and keep their values, so setting them once, while it is
    // current, is enough.
    glUniform1i(uniform("picture"), kPictureUnit);
    glUniform1i(uniform("mask"), kMaskUnit);
    glUniform1i(uniform("shape"), kShapeUnit);
    // Stored only after a successful build. Map entries stay put, so references returned earlier
    // survive new variants.
    return _variants[features] = {std::move(program), uniform("toClip"), uniform("values"), uniform("shapeUv")};
}

}  // namespace Engine
