#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Connection.h"

class BaseNPC;
class Father;
class LevelConfig;
class Neighbour;
class Sister;

// Puts the father, the sister and the two neighbours into the gameplay scene when its first
// level loads, and keeps them for the code that needs one of them. Later levels of the same
// scene reuse them.
class LevelNpcManager : public QLMonoBehaviour {
public:
    // The scene's manager; a later one replaces it.
    static LevelNpcManager* Instance() { return _instance.Get(); }

    engine::Ref<Father> fatherTemplate;
    engine::Ref<Sister> sisterTemplate;
    engine::Ref<Neighbour> neighbourTemplate;
    engine::Ref<Neighbour> neighbourWomanTemplate;
    // Where each is created, with its facing.
    engine::Ref<engine::SceneObject> fatherSpawn;
    engine::Ref<engine::SceneObject> sisterSpawn;
    engine::Ref<engine::SceneObject> neighbourSpawn;
    engine::Ref<engine::SceneObject> neighbourWomanSpawn;

    // The characters created for this scene; null before its first level (or once destroyed).
    Father* GetFather() const { return _father.Get(); }
    Sister* GetSister() const { return _sister.Get(); }
    Neighbour* NeighbourMan() const { return _neighbourMan.Get(); }
    Neighbour* NeighbourWoman() const { return _neighbourWoman.Get(); }

    // Creates the four characters; nothing without a level.
    void Init(LevelConfig* levelConfig);
    // A character leaving the level (destroyed by its own scripted goodbye): from now on it is not
    // handed out, so the code that looks it up skips it.
    void Forget(const BaseNPC* npc);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<LevelNpcManager>& f);

private:
    template <class T>
    static T* Spawn(const T* original, const engine::SceneObject* at);

    static inline engine::Ref<LevelNpcManager> _instance;
    engine::Ref<Father> _father;
    engine::Ref<Sister> _sister;
    engine::Ref<Neighbour> _neighbourMan;
    engine::Ref<Neighbour> _neighbourWoman;
    engine::Connection _levelLoaded;
};
