#pragma once
#include <cstdint>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A small bubble of information that pops in and closes on the next press anywhere.
class InfoPopup : public QLMonoBehaviour {
public:
    static constexpr float kAnimTime = 0.3f;

    void Show();
    void Close();
    void CloseInstant();
    bool IsClosed() const { return _isClosed; }

    void OnUpdate() override;
    static void Describe(engine::Fields<InfoPopup>& f);

private:
    bool _isClosed = true;
    // A press in the frame the bubble opened (the one that opened it) does not close it.
    int64_t _shownFrame = -1;
};
