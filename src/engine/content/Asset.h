#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Fields;

// Content with shared identity: loaded once per path, referenced by every user, and mutable at
// run time (run-time state lives as long as the content does).
class Asset : public Object {
public:
    // The content path it was loaded from ("config/game.json" or "quests/a.json#step1").
    std::string path;
    // Called once its fields are read; throwing ContentError here rejects the asset.
    virtual void OnLoaded() {}

    static void Describe(Fields<Asset>& f);
};

}  // namespace engine
