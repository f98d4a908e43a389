#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The baby's bath: soap and shower on it. For now it keeps what it was given; the foam and the
// rinsing come with the bath episode.
class BabyBathController : public QLMonoBehaviour {
public:
    void GetSoap(float value, int soapIndex);
    void GetShowered(float value);
    float SoapValue() const { return _soapValue; }
    int SoapIndex() const { return _soapIndex; }
    float ShowerValue() const { return _showerValue; }

    static void Describe(engine::Fields<BabyBathController>& f);

private:
    float _soapValue = 0;
    int _soapIndex = 0;
    float _showerValue = 0;
};
