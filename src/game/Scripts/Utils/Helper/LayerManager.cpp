/*
 * Changes layers down a whole object tree and undoes it from a map of the earlier layers, which
 * SetLayer fills and ResetLayer empties.
 */
#include "Scripts/Utils/Helper/LayerManager.h"

#include "engine/content/Fields.h"

void LayerManager::SetLayer(engine::SceneObject* obj, int layer) {
    if (!obj) return;
    // Does not overwrite an entry: an object moved from layer 0 to 5 and then to 7 still goes back
    // to 0.
    _defaultLayerMap.try_emplace(obj->Id(), obj->layer);
    obj->layer = layer;
    engine::Transform& t = obj->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) SetLayer(&t.GetChild(i)->Object(), layer);
}

void LayerManager::ResetLayer(engine::SceneObject* obj) {
    if (!obj) return;
    // An object without an entry, such as a child attached after SetLayer, keeps its layer, but
    // its children are still visited.
    if (auto it = _defaultLayerMap.find(obj->Id()); it != _defaultLayerMap.end()) {
        obj->layer = it->second;
        _defaultLayerMap.erase(it);
    }
    engine::Transform& t = obj->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) ResetLayer(&t.GetChild(i)->Object());
}

bool LayerManager::HasRemembered(const engine::SceneObject* obj) const {
    return obj && _defaultLayerMap.contains(obj->Id());
}

ENGINE_REGISTER(LayerManager);
