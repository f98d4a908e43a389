/*
 * Holds a material's shader, texture and colour settings along with lists of named floats and
 * vectors. Lookups scan the lists in order and compare names exactly; setters change the first
 * match or append a new entry, so setting a name again does not add a second one.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"

namespace engine {

void MaterialFloat::Describe(Fields<MaterialFloat>& f) {
    f("name", &MaterialFloat::name)("value", &MaterialFloat::value);
}

void MaterialVector::Describe(Fields<MaterialVector>& f) {
    f("name", &MaterialVector::name)("value", &MaterialVector::value);
}

void Material::Describe(Fields<Material>& f) {
    f.Inherit<Asset>();
    f("shader", &Material::shader)("color", &Material::color)("texture", &Material::texture);
    f("textureOffset", &Material::textureOffset)("textureScale", &Material::textureScale);
    f("emission", &Material::emission)("floats", &Material::floats)("vectors", &Material::vectors);
}

// Tells a stored 0 from a missing name, which GetFloat alone cannot.
bool Material::HasFloat(std::string_view n) const {
    for (const auto& v : floats) {
        if (v.name == n) return true;
    }
    return false;
}

float Material::GetFloat(std::string_view n) const {
    for (const auto& v : floats) {
        if (v.name == n) return v.value;
    }
    return 0;
}

void Material::SetFloat(std::string_view n, float value) {
    for (auto& v : floats) {
        if (v.name == n) {
            v.value = value;
            return;
        }
    }
    floats.push_back({std::string(n), value});
}

Vec4 Material::GetVector(std::string_view n) const {
    for (const auto& v : vectors) {
        if (v.name == n) return v.value;
    }
    // A missing name reads as all zeros, the same as a stored zero vector.
    return Vec4(0);
}

void Material::SetVector(std::string_view n, const Vec4& value) {
    for (auto& v : vectors) {
        if (v.name == n) {
            v.value = value;
            return;
        }
    }
    vectors.push_back({std::string(n), value});
}

// The caller owns the result, and its float and vector lists are separate, so setting them leaves
// this material alone. A field added to Material must be copied here too, or the copy keeps its
// default.
std::unique_ptr<Material> Material::Copy() const {
    auto m = std::make_unique<Material>();
    m->name = name + " (Instance)";
    m->shader = shader;
    m->color = color;
    m->texture = texture;
    m->textureOffset = textureOffset;
    m->textureScale = textureScale;
    m->emission = emission;
    m->floats = floats;
    m->vectors = vectors;
    return m;
}

ENGINE_REGISTER(Material);

}  // namespace engine
