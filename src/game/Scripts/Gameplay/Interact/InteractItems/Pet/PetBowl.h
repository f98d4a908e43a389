#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/PetType.h"

// A pet's bowl: full or empty, where an eating pet stands and the food it faces. The player's
// filling of it comes with the pet supplies; until then Fill is the one way in (scene events, tests).
class PetBowl : public QLMonoBehaviour {
public:
    PetType petType = PetType::None;
    // Where an eating pet stands; the bowl itself when the content leaves it empty.
    engine::Ref<engine::SceneObject> standPoint;
    // The food, which the pet faces and which is shown exactly while the bowl is filled; the bowl
    // itself when the content leaves it empty (then nothing is shown or hidden).
    engine::Ref<engine::SceneObject> contentContainer;
    bool startFilled = false;

    bool IsFilled() const { return _isFilled; }
    // The automatic feeder, which the player never fills.
    virtual bool IsAutomatic() const { return false; }
    engine::Transform& StandTransform() const;
    engine::Transform& ContentTransform() const;
    virtual void Fill();
    // With content: it empties, the bowl is marked empty and onComplete runs. Without content
    // nothing happens and onComplete is not called.
    virtual void GetCleared(std::function<void()> onComplete);

    void OnCreate() override;
    static void Describe(engine::Fields<PetBowl>& f);

protected:
    void SetFilled(bool filled);

private:
    bool _isFilled = false;
};
