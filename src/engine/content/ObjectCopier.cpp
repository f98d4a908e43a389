/*
 * Copies an object tree by writing it to JSON and building a new tree from that. AssignIds names
 * the objects and components, WriteNode then writes each node with its registered fields, and
 * Clone adjusts the root and hands the JSON to SceneBuilder. References within the tree are
 * written as $ref ids instead of pointers to the original's parts; references to anything else
 * become $ptr indexes into `external`.
 */
#include "engine/content/ObjectCopier.h"

#include "engine/content/Fields.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
void AssignIds(const SceneObject& obj, SaveContext& ctx) {
    // The right side is evaluated before the entry is inserted, so the root gets #0, its first
    // component #1, and so on down the tree.
    ctx.localIds[&obj] = "#" + std::to_string(ctx.localIds.size());
    for (const auto& c : obj.Components()) ctx.localIds[c.get()] = "#" + std::to_string(ctx.localIds.size());
    for (const auto& child : obj.Children()) AssignIds(*child, ctx);
}

Json WriteNode(const SceneObject& obj, SaveContext& ctx) {
    const Transform& t = obj.GetTransform();
    Json node = Json::object();
    node["id"] = ctx.localIds.at(&obj);
    node["name"] = obj.name;
    node["tag"] = obj.tag;
    node["layer"] = obj.layer.Get();
    node["active"] = obj.ActiveSelf();
    node["position"] = FieldCodec<Vec3>::Write(t.LocalPosition(), ctx);
    node["rotation"] = FieldCodec<Quat>::Write(t.LocalRotation(), ctx);
    node["scale"] = FieldCodec<Vec3>::Write(t.LocalScale(), ctx);
    Json comps = Json::array();
    for (const auto& c : obj.Components()) {
        const TypeInfo* type = TypeRegistry::Instance().OfObject(*c);
        if (!type || !type->create) {
            Log::Warning("Instantiate: '" + obj.name + "' has an unregistered component, which is not copied");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type->name;
        cj["id"] = ctx.localIds.at(c.get());
        cj["enabled"] = c->Enabled();
        void* self = type->fromObject(c.get());
        Json fields = Json::object();
        for (const auto& field : type->fields) fields[field.name] = field.write(self, ctx);
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    Json children = Json::array();
    for (const auto& child : obj.Children()) children.push_back(WriteNode(*child, ctx));
    node["children"] = std::move(children);
    return node;
}
}  // namespace

Json ObjectCopier::Serialize(const SceneObject& root, std::vector<Object*>& external) {
    SaveContext ctx;
    // Must cover the whole tree before any writing: a field may point at a later child, and
    // without an id that child would be written as an outside object.
    AssignIds(root, ctx);
    Json node = WriteNode(root, ctx);
    external = std::move(ctx.external);
    return node;
}

SceneObject* ObjectCopier::Clone(SceneBuilder& builder, const SceneObject& original, Scene& scene, Transform* parent,
                                 const Vec3* position, const Quat* rotation) {
    std::vector<Object*> external;
    Json node = Serialize(original, external);
    const bool fromTemplate = original.GetScene() && original.GetScene()->IsHidden();
    node["name"] = original.name + "(Clone)";
    if (!fromTemplate && !parent) {
        // A copy of a scene object keeps its world pose.
        const Transform& t = original.GetTransform();
        // The node holds the local position, which means something else without the parent: a
        // child at x = 1 under an unturned, unscaled parent at x = 10 is written at 11.
        node["position"] = Json::array({t.Position().x, t.Position().y, t.Position().z});
        SaveContext unused;
        node["rotation"] = FieldCodec<Quat>::Write(t.Rotation(), unused);
    }
    SceneBuilder::Copy copy;
    // Points at a local vector, so the $ptr entries have to be read before Clone returns.
    copy.external = &external;
    copy.position = position;
    copy.rotation = rotation;
    return builder.BuildObject(node, scene, parent, "copy of " + original.name, &copy);
}

}  // namespace engine
