/*
 * Fills the level's cast once per scene. OnStart connects Init to the level manager's relay, and
 * the first level that arrives makes Init drop that connection and create the characters from
 * their templates at their spawn points. The kept references serve the getters until Forget clears
 * one or the character is destroyed.
 */
#include "Scripts/Level/LevelNpcManager.h"

#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void LevelNpcManager::OnCreate() { _instance = this; }

void LevelNpcManager::OnStart() {
    if (LevelManager* levels = LevelManager::Instance()) {
        _levelLoaded = levels->onLevelLoaded.Connect(this, &LevelNpcManager::Init);
    }
}

void LevelNpcManager::OnDestroy() {
    // A later manager may already have taken the instance over, and the end of the older one must
    // not clear it.
    if (_instance.Get() == this) _instance = nullptr;
}

template <class T>
T* LevelNpcManager::Spawn(const T* original, const engine::SceneObject* at) {
    // A missing template only leaves its own character out; a missing spawn point puts the
    // character at the origin, unrotated.
    if (!original) return nullptr;
    const engine::Vec3 position = at ? at->GetTransform().Position() : engine::Vec3(0);
    const engine::Quat rotation = at ? at->GetTransform().Rotation() : engine::IdentityQuat();
    return engine::Instantiate(original, position, rotation);
}

void LevelNpcManager::Init(LevelConfig* levelConfig) {
    // Returning before the disconnect keeps the relay connected, so a later call with a real level
    // still creates the characters.
    if (!levelConfig) return;
    // Only the scene's first level creates characters.
    _levelLoaded = engine::Connection();
    if (Father* father = Spawn(fatherTemplate.Get(), fatherSpawn.Get())) {
        // The reference is stored after Init, so GetFather still gives null while the father's own
        // Init runs, but finds him during the sister's.
        father->Init();
        _father = father;
    }
    if (Sister* sister = Spawn(sisterTemplate.Get(), sisterSpawn.Get())) {
        sister->Init(levelConfig->npcData);
        _sister = sister;
    }
    if (Neighbour* man = Spawn(neighbourTemplate.Get(), neighbourSpawn.Get())) {
        man->Init();
        _neighbourMan = man;
    }
    if (Neighbour* woman = Spawn(neighbourWomanTemplate.Get(), neighbourWomanSpawn.Get())) {
        woman->Init();
        _neighbourWoman = woman;
    }
}

void LevelNpcManager::Forget(const BaseNPC* npc) {
    if (!npc) return;
    // Only the reference is dropped here; destroying the character is left to the caller.
    if (_father.Get() == npc) _father = nullptr;
    if (_sister.Get() == npc) _sister = nullptr;
    if (_neighbourMan.Get() == npc) _neighbourMan = nullptr;
    if (_neighbourWoman.Get() == npc) _neighbourWoman = nullptr;
}

void LevelNpcManager::Describe(engine::Fields<LevelNpcManager>& f) {
    f("fatherTemplate", &LevelNpcManager::fatherTemplate)("sisterTemplate", &LevelNpcManager::sisterTemplate);
    f("neighbourTemplate", &LevelNpcManager::neighbourTemplate);
    f("neighbourWomanTemplate", &LevelNpcManager::neighbourWomanTemplate);
    f("fatherSpawn", &LevelNpcManager::fatherSpawn)("sisterSpawn", &LevelNpcManager::sisterSpawn);
    f("neighbourSpawn", &LevelNpcManager::neighbourSpawn)("neighbourWomanSpawn", &LevelNpcManager::neighbourWomanSpawn);
}

ENGINE_REGISTER(LevelNpcManager);
