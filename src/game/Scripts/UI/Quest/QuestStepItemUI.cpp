/*
 * Shows one quest step and passes its changes on. Both relays of the step end in the same
 * callback, which carries no state; the card then works out the result and hands it back through
 * UpdateStatus. The row's own memory is _anyTimeDone, which separates a step never done from one
 * that was undone.
 */
#include "Scripts/UI/Quest/QuestStepItemUI.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

void QuestStepItemUI::Init(QuestStepConfig* step, std::function<void()> onStepUpdate) {
    _onStepUpdate = std::move(onStepUpdate);
    _associatedStep = step;
    UpdateStepDesc();
    RegisterEvents();
    SetStatus(QuestStepStatus::Begin);
}

void QuestStepItemUI::UpdateStepDesc() {
    if (stepDescriptionText && _associatedStep)
        stepDescriptionText->SetText(_associatedStep->StepDescriptionLs().Get());
}

void QuestStepItemUI::RegisterEvents() {
    // An existing connection ends the call, so registering twice does not make each relay report
    // twice.
    if (!_associatedStep || _stepDone) return;
    _stepDone = _associatedStep->onStepDone.Connect(this, &QuestStepItemUI::OnStepUpdate);
    _stepReset = _associatedStep->onStepReset.Connect(this, &QuestStepItemUI::OnStepUpdate);
}

// Can run twice for one row, first when its card is retired and again from OnDestroy.
void QuestStepItemUI::UnregisterEvent() {
    _stepDone.Disconnect();
    _stepReset.Disconnect();
}

void QuestStepItemUI::OnStepUpdate() {
    if (_onStepUpdate) _onStepUpdate();
}

void QuestStepItemUI::UpdateStatus(bool isDone) {
    if (isDone) {
        // Calls with false, true, false, true give Begin, Done with the sound, Reset, then Done in
        // silence, because _anyTimeDone is not cleared again.
        if (!_anyTimeDone) AudioAssistant::Shot(TypeSound::StepComplete);
        _anyTimeDone = true;
        SetStatus(QuestStepStatus::Done);
    } else {
        SetStatus(_anyTimeDone ? QuestStepStatus::Reset : QuestStepStatus::Begin);
    }
    SetBgColor(isDone);
    SetTextColor(isDone);
}

void QuestStepItemUI::SetStatus(QuestStepStatus status) {
    _currentStatus = status;
    for (size_t i = 0; i < stepStatusMap.size(); ++i) {
        // The status value is the index, so the markers have to follow the enum's order; a missing
        // marker simply leaves that status without one.
        if (stepStatusMap[i]) stepStatusMap[i]->SetActive(i == static_cast<size_t>(status));
    }
}

void QuestStepItemUI::SetFocus(bool isFocus) {
    // Reads the current status, so it has to be called after UpdateStatus for the alpha to match.
    if (canvasGroup) canvasGroup->alpha = (IsDone() || isFocus) ? 1.0f : 0.5f;
}

void QuestStepItemUI::SetBgColor(bool isDone) {
    // Needs both colours; with fewer the image keeps the colour it has.
    if (stepBg && bgColors.size() >= 2) stepBg->SetColor(bgColors[isDone ? 0 : 1]);
}

void QuestStepItemUI::SetTextColor(bool isDone) {
    if (stepDescriptionText && textColors.size() >= 2) stepDescriptionText->SetColor(textColors[isDone ? 0 : 1]);
}

void QuestStepItemUI::OnDestroy() { UnregisterEvent(); }

void QuestStepItemUI::Describe(engine::Fields<QuestStepItemUI>& f) {
    f("rectTrans", &QuestStepItemUI::rectTrans)("stepDescriptionText", &QuestStepItemUI::stepDescriptionText)(
        "stepStatusMap", &QuestStepItemUI::stepStatusMap)("stepBg", &QuestStepItemUI::stepBg)(
        "bgColors", &QuestStepItemUI::bgColors)("textColors", &QuestStepItemUI::textColors)(
        "canvasGroup", &QuestStepItemUI::canvasGroup);
}

ENGINE_REGISTER(QuestStepItemUI);
