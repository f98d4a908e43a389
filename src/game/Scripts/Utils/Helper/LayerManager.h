#pragma once
#include <cstdint>
#include <unordered_map>

#include "QuorlinSDK/Scripts/Singleton.h"

// Moves an object tree onto a render layer (a carried item onto the first-person layer) and
// puts each object back on the layer it had before.
class LayerManager : public QLSingletonDestroy<LayerManager> {
public:
    // Remembers each object's layer unless one is remembered already, so a second call before a
    // reset keeps the first one's; children included.
    void SetLayer(engine::SceneObject* obj, int layer);
    // Restores and forgets each remembered layer; children included.
    void ResetLayer(engine::SceneObject* obj);
    bool HasRemembered(const engine::SceneObject* obj) const;

private:
    // Remembered layers by object id (ids are never reused).
    std::unordered_map<uint64_t, int> _defaultLayerMap;
};
