#pragma once
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "engine/core/Connection.h"

// The bathtub: a place where the baby is soaped and showered. It hides the baby's bubbles while
// the baby is in and hears the bath's soap and rinse. The water, the shower and the tub's looks
// come with the bathroom.
class Bathtub : public BabyPlace {
public:
    // The foam look of the soap the bath started with, while the baby is in (-1 before a soap).
    int SoapSkin() const { return _soapSkin; }
    bool ShowerComplete() const { return _showerComplete; }

    void OnBabyGetIn() override;
    void OnBabyGetOut() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<Bathtub>& f);

private:
    void Disconnect();
    engine::Connection _soap;
    engine::Connection _shower;
    int _soapSkin = -1;
    bool _showerComplete = false;
};
