#pragma once

#include "Engine/Graphics/Sprite.h"

namespace Engine {

template <class Owner>
class Fields;

enum class Shader {
    // The texture times the colour.
    Plain,
    // Plain, with a hole: "_MaskPosition" (its centre, as fractions of the screen), "_MaskTex" (its shape; a circle
    // when there is none) and "_Scale" (0 is closed, 2.5 shows the whole screen).
    Iris,
    // Plain, lit up by "_Intensity", from 0 to 3.
    Glow,
};

// How a renderer's pixels are coloured. It is a value, so each renderer has its own.
struct Material {
    static void Describe(Fields<Material>& fields);

    // A value that was never set reads as zero, or null.
    float GetFloat(const std::string& name) const;
    Vec2 GetVector(const std::string& name) const;
    Asset<Sprite> GetTexture(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetVector(const std::string& name, Vec2 value) { vectors[name] = value; }
    void SetTexture(const std::string& name, Asset<Sprite> value) { textures[name] = std::move(value); }

    Shader shader = Shader::Plain;
    // Adds light instead of covering.
    bool additive = false;
    std::map<std::string, float> floats;
    std::map<std::string, Vec2> vectors;
    std::map<std::string, Asset<Sprite>> textures;
};

}  // namespace Engine
