#pragma once
#include <functional>
#include <vector>

#include "Scripts/UI/Quest/QuestStepStatus.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

class QuestStepConfig;

// One row of a quest card: the step's description and a marker for open, done or reset. It only
// shows state; the card decides the status, the row reports its step's done and reset relays.
class QuestStepItemUI : public engine::Component {
public:
    engine::Ref<engine::UiRect> rectTrans;
    engine::Ref<engine::UiText> stepDescriptionText;
    // One marker per status, in the order Begin, Done, Reset.
    std::vector<engine::Ref<engine::SceneObject>> stepStatusMap;
    engine::Ref<engine::UiImage> stepBg;
    // Index 0 for a done row, 1 for an open one.
    std::vector<engine::Color> bgColors;
    std::vector<engine::Color> textColors;
    engine::Ref<engine::UiGroup> canvasGroup;

    engine::UiRect* RectTrans() const { return rectTrans.Get(); }
    QuestStepConfig* AssociatedStep() const { return _associatedStep; }
    QuestStepStatus CurrentStatus() const { return _currentStatus; }
    bool IsDone() const { return _currentStatus == QuestStepStatus::Done; }

    void Init(QuestStepConfig* step, std::function<void()> onStepUpdate);
    void UpdateStepDesc();
    void RegisterEvents();
    void UnregisterEvent();
    void OnStepUpdate();
    // Done plays the completion sound the first time only; not done shows Reset once it was done.
    void UpdateStatus(bool isDone);
    void SetStatus(QuestStepStatus status);
    // Full alpha when done or focused, half otherwise.
    void SetFocus(bool isFocus);
    void SetBgColor(bool isDone);
    void SetTextColor(bool isDone);
    void DoneStep() { SetStatus(QuestStepStatus::Done); }
    void ResetStep() { SetStatus(QuestStepStatus::Reset); }

    void OnDestroy() override;
    static void Describe(engine::Fields<QuestStepItemUI>& f);

private:
    QuestStepConfig* _associatedStep = nullptr;
    std::function<void()> _onStepUpdate;
    bool _anyTimeDone = false;
    // The step's done and reset relays, heard from RegisterEvents to UnregisterEvent.
    engine::Connection _stepDone, _stepReset;
    QuestStepStatus _currentStatus = QuestStepStatus::Begin;
};
