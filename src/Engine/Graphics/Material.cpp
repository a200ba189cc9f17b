/*
 * Describes a material's fields and looks up its named values, kept in one map per type, so one
 * name can hold a float, a vector and a texture at once.
 */
#include "Engine/Graphics/Material.h"

#include "Engine/Content/Fields.h"

namespace Engine {
namespace {

template <class T>
T ValueOf(const std::map<std::string, T>& values, const std::string& name) {
    // Searches with find because operator[] would insert the missing name, and does not compile on
    // a const map.
    const auto found = values.find(name);
    return found == values.end() ? T{} : found->second;
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Optional("shader", &Material::shader)
        .Optional("additive", &Material::additive)
        .Optional("floats", &Material::floats)
        .Optional("vectors", &Material::vectors)
        .Optional("textures", &Material::textures);
}

float Material::GetFloat(const std::string& name) const { return ValueOf(floats, name); }
Vec2 Material::GetVector(const std::string& name) const { return ValueOf(vectors, name); }
Asset<Sprite> Material::GetTexture(const std::string& name) const { return ValueOf(textures, name); }

}  // namespace Engine
