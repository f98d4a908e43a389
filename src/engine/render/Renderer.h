#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class SceneObject;
class UnlitGeometry;
struct DrawItem;

// What every drawn component shares: materials, per-renderer shader values that override the
// material's without copying it, sorting, bounds and visibility. While enabled it is in the render
// system's set, from which each camera's draw list is built; a new kind of renderer says how it is
// drawn through FillDrawItem or AddUnlitGeometry and needs nothing in the back-ends.
class Renderer : public Component {
public:
    // Content field "materials".
    std::vector<Material*> sharedMaterials;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    Material* SharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    // Puts the material in the first slot (dropping this renderer's own copy).
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its first material, made on first use; changes to it touch no
    // other renderer. Null when it has no material. Copies of the object start from the shared one.
    Material* GetMaterial();
    // The first slot as drawn: the own copy when there is one, else the shared material.
    const Material* DrawnMaterial() const;

    // Per-renderer values by shader property name.
    void SetValue(std::string_view name, float value) { SetValue(name, Vec4(value, 0, 0, 0)); }
    void SetValue(std::string_view name, const Vec4& value);
    bool TryGetValue(std::string_view name, float& out) const;
    bool TryGetValue(std::string_view name, Vec4& out) const;
    void ClearValues() { values_.clear(); }

    // The box round what it draws, in its own space and in the world.
    virtual Bounds LocalBounds() const { return {}; }
    virtual Bounds WorldBounds() const;
    // True when some enabled camera that sees this object's layer has its bounds in view.
    bool IsVisible() const;
    // Position of its sorting layer in SortingLayers (unknown names sort as "Default").
    int SortingLayerOrder() const;

    // A lit kind sets the item's mesh (and may add joints or a texture, or change the rest) and
    // returns true; the item comes filled with the object's world matrix, drawn material and its
    // colours. Kinds drawn unlit return false and give their triangles in AddUnlitGeometry.
    virtual bool FillDrawItem(DrawItem& /*item*/) const { return false; }
    // Adds what an unlit kind draws for the camera, in world space (called only when in view).
    virtual void AddUnlitGeometry(const Camera& /*camera*/, UnlitGeometry& /*out*/) const {}
    // The drawn material's colour as a vector (white without one): unlit kinds multiply by it.
    Vec4 Tint() const;

    // Kinds that override these call them: they keep the renderer in the render system's set.
    void OnEnable() override;
    void OnDisable() override;

    // The box round every active renderer in the object and its children; false when none.
    static bool CombinedBounds(const SceneObject& root, Bounds& out);

    static void Describe(Fields<Renderer>& f);

private:
    struct Value {
        int32_t id;
        Vec4 value;
    };
    std::unique_ptr<Material> instance_;
    const Material* instanceOf_ = nullptr;
    std::vector<Value> values_;
};

}  // namespace engine
