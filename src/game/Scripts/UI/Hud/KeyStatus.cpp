/*
 * Counts a collected key into the saved user data and plays its arrival on the HUD. The group
 * starts invisible, and each pickup event updates the count, lays out the icons, fades the row in
 * and runs one sequence on the newest icon, which ends by fading the row out. Both tween handles
 * are killed before a new pickup starts and on disable, so two animations never drive the same
 * group.
 */
#include "Scripts/UI/Hud/KeyStatus.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

void KeyStatus::OnEnable() {
    _mainCam = engine::Camera::Main();
    if (canvasGroup) canvasGroup->alpha = 0;
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnCollectKey, &KeyStatus::HandleCollectKey);
}

// Killing the sequence also stops its closing callback, which would otherwise start a fade on a
// disabled object.
void KeyStatus::OnDisable() {
    _keyFly.Kill();
    _fadeIn.Kill();
}

void KeyStatus::HandleCollectKey(engine::Vec3 worldPos) {
    GameManager* gm = Gm();
    if (!gm) return;
    GameData::UserData& user = gm->data.user;
    user.SetKeyCount(user.KeyCount() + 1);
    // Read back after the write, so the icons follow the value actually stored.
    const int count = user.KeyCount();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (engine::UiRect* icon = keys[i].Get()) {
            icon->Object().SetActive(static_cast<int>(i) < count);
            // Returns each icon to its slot, since a flight cut short by this pickup may have left
            // one elsewhere.
            icon->SetAnchoredPosition({0, 0});
        }
    }
    _keyFly.Kill();
    _fadeIn.Kill();
    engine::UiGroup* group = canvasGroup.Get();
    if (group) _fadeIn = engine::Tweens::To(group, &engine::UiGroup::alpha, 1.0f, 0.5f).SetLink(&Object());
    // The newest key is the last visible icon: a count of 2 picks keys[1]. A count beyond the row
    // gives no icon, so the row fades in without a flight.
    engine::UiRect* icon = count > 0 && count <= static_cast<int>(keys.size()) ? keys[count - 1].Get() : nullptr;
    if (!icon) return;
    if (_mainCam) {
        const engine::Vec3 screen = _mainCam->WorldToScreenPoint(worldPos);
        // Moves the icon over the pickup point on screen, dropping the depth. Without a camera the
        // flight starts from the slot.
        icon->GetTransform().SetPosition({screen.x, screen.y, 0});
    }
    icon->GetTransform().SetLocalScale({0, 0, 0});
    // Must be read after the move above, because it turns the screen position into an offset from
    // the slot; the flight back then ends at {0, 0}.
    const engine::Vec2 from = icon->AnchoredPosition();
    auto moveTo = [icon](engine::Vec2 end, float duration) {
        return engine::Tweens::To(icon, &engine::UiRect::AnchoredPosition, &engine::UiRect::SetAnchoredPosition, end,
                                  duration);
    };
    // The icon pops up to full size while rising 100 units, pauses, flies to its slot and rests
    // for a second. The fade-out reuses _fadeIn, so the next pickup can cancel it like a fade-in.
    _keyFly = engine::Tweens::NewSequence()
                  .Append(engine::Tweens::Scale(icon->GetTransform(), 1.0f, 0.2f))
                  .Join(moveTo(from + engine::Vec2(0, 100), 0.3f))
                  .AppendInterval(0.5f)
                  .Append(moveTo({0, 0}, 0.5f))
                  .AppendInterval(1.0f)
                  .AppendCallback([this, group] {
                      if (group)
                          _fadeIn = engine::Tweens::To(group, &engine::UiGroup::alpha, 0.0f, 0.5f).SetLink(&Object());
                  })
                  .SetLink(&Object());
}

void KeyStatus::Describe(engine::Fields<KeyStatus>& f) {
    f("canvasGroup", &KeyStatus::canvasGroup)("keys", &KeyStatus::keys);
}

ENGINE_REGISTER(KeyStatus);
