#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0;
    static void Describe(Fields<MaterialFloat>& f);
};

struct MaterialVector {
    std::string name;
    Vec4 value{0, 0, 0, 0};
    static void Describe(Fields<MaterialVector>& f);
};

// How a surface looks: a colour, a texture by name with offset and scale, an emission colour,
// and named shader values. Shared by every renderer that uses it; Renderer::GetMaterial gives
// a renderer its own copy.
class Material : public Asset {
public:
    std::string shader = "Standard";
    Color color = Color::White();
    std::string texture;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    Color emission = Color::Black();
    std::vector<MaterialFloat> floats;
    std::vector<MaterialVector> vectors;

    bool HasFloat(std::string_view name) const;
    // 0 when the material has no such value.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value);

    // A new material with the same values, named "<name> (Instance)".
    std::unique_ptr<Material> Copy() const;

    static void Describe(Fields<Material>& f);
};

}  // namespace engine
