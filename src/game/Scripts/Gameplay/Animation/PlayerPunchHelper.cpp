/*
 * Runs one punch at a time and remembers at most one further press, made after the hit, which
 * HandleEnd turns into the next punch.
 */
#include "Scripts/Gameplay/Animation/PlayerPunchHelper.h"

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "engine/content/Fields.h"

void PlayerPunchHelper::OnEnable() {
    _hitting = false;
    _canBufferHit = false;
    _hasBufferHit = false;
}

void PlayerPunchHelper::Punch() {
    Player* player = Player::TryInstance();
    if (!player || !player->Animation) return;
    if (_canBufferHit) {
        _canBufferHit = false;
        _hasBufferHit = true;
    }
    if (_hitting) return;
    _hitting = true;
    // Clears a press stored just above when the last punch ended unchained and left _canBufferHit
    // set; otherwise this single press would punch twice.
    _hasBufferHit = false;
    engine::Ref<PlayerPunchHelper> self(this);
    player->Animation->Punch(
        [self] {
            if (self) self->HandleHit();
        },
        [self] {
            if (self) self->HandleEnd();
        });
}

void PlayerPunchHelper::HandleHit() {
    onHit.Invoke();
    // Set after the event, so a Punch called from an onHit listener is ignored.
    _canBufferHit = true;
}

void PlayerPunchHelper::HandleEnd() {
    _hitting = false;
    if (_hasBufferHit) Punch();
}

void PlayerPunchHelper::Describe(engine::Fields<PlayerPunchHelper>& f) {
    f("onHit", &PlayerPunchHelper::onHit);
    f.Method("Punch", &PlayerPunchHelper::Punch);
}

ENGINE_REGISTER(PlayerPunchHelper);
