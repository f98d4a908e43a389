#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

class SceneObject;

// A mesh deformed by a skeleton and blend shapes: a model's skinned mesh by content name, moved
// by its bone objects (one per joint of the mesh's skin, in order). Without a mesh it stands as
// its primitive. Headless nothing is deformed; its bounds still follow the bones.
class SkinnedMeshView : public Renderer {
public:
    PrimitiveType primitive = PrimitiveType::None;
    // A model's mesh ("models/adult.glb#mesh/0/0").
    std::string mesh;
    std::vector<Ref<SceneObject>> bones;
    // Bounds in its own space; empty means the mesh's or the primitive's.
    Bounds localBounds;
    std::vector<std::string> blendShapes;

    // The mesh drawn (null for none).
    std::shared_ptr<const Mesh> SharedMesh() const;
    // Uses a mesh built at run time (null: back to the named one).
    void SetMesh(std::shared_ptr<const Mesh> m) { runtime_ = std::move(m); }
    // Whether it is drawn deformed: a skinned mesh and a bone for every joint.
    bool CanSkin() const;
    // World matrices that take each joint's bind-space vertices to where its bone is now.
    void JointMatrices(std::vector<Mat4>& out) const;

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // The shape's index, or -1.
    int BlendShapeIndex(std::string_view shapeName) const;
    // Weights run 0..100; an index out of range is ignored (and reads 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    Bounds LocalBounds() const override;
    // When skinned, the box round each joint's vertices where its bone is now.
    Bounds WorldBounds() const override;
    // The mesh, and when skinned the joint palette in this renderer's own space.
    bool FillDrawItem(DrawItem& item) const override;
    static void Describe(Fields<SkinnedMeshView>& f);

private:
    std::vector<float> weights_;
    std::shared_ptr<const Mesh> runtime_;
    MeshByName named_;
    // This frame's palette, kept here so the draw list may point at it.
    mutable std::vector<Mat4> world_, palette_;
};

}  // namespace engine
