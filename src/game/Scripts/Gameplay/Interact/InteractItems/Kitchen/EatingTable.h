#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/CharacterId.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingPlate.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/ServedDish.h"
#include "Scripts/Utils/SerializedDictionary.h"

class DishConfig;

// The plates of one character at the table.
struct EatingPlateSet {
    std::vector<engine::Ref<EatingPlate>> plates;
    bool operator==(const EatingPlateSet&) const = default;
    static void Describe(engine::Fields<EatingPlateSet>& f);
};

// The family's dining table where dishes are served: for now the plates of the father and the
// sister, and what a bought special dish does to a meal in progress.
class EatingTable : public QLMonoBehaviour {
public:
    SerializedDictionary<CharacterId, EatingPlateSet> platesByCharacter;

    // Shows the dish on every plate of the character; nothing for one without plates.
    void SetUpDishForCharacter(CharacterId id, DishConfig* dish);
    // Hides every plate of the character.
    void ClearDishForCharacter(CharacterId id);
    // A special dish bought: the father's meal starts over when he sits eating, otherwise his
    // plates are cleared. A father who has left the level is skipped.
    void ServeSpecialDish(SpecialDish dish);

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<EatingTable>& f);
};
