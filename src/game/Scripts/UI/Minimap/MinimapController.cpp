/*
 * Places the icons each late update through a world-to-map matrix, then shifts and turns the
 * picture around the followed icon. The matrix is built at start, so a later change of the corners
 * or the picture's size needs another CalculateTransformationMatrix. AddWorldObject takes an icon
 * from the pool and RemoveWorldObject gives it back; the map between them is keyed by object id.
 */
#include "Scripts/UI/Minimap/MinimapController.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Scripts/UI/Minimap/MinimapIcon.h"
#include "Scripts/UI/Minimap/MinimapWorldObject.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/content/Fields.h"

void MinimapController::OnStart() { CalculateTransformationMatrix(); }

void MinimapController::OnLateUpdate() {
    // Icons go first because centring reads the followed icon's position and rotation; the other
    // way round the picture would lag a frame behind.
    UpdateIcons();
    CenterMapOnPlayer();
}

void MinimapController::CalculateTransformationMatrix() {
    const engine::Vec2 size = contentRectTrans ? contentRectTrans->Size() : engine::Vec2(0);
    engine::Vec2 range = maxWorldPos - minWorldPos;
    // Corners that coincide on an axis would divide by zero: that axis maps everything to its middle.
    if (range.x == 0) range.x = 1;
    if (range.y == 0) range.y = 1;
    // Puts minWorldPos at half the picture's size below its centre on each axis. For corners 0 and
    // 20 and a width of 200, the translation is -100 and the scale 10, so world x 10 lands at 0
    // and x 20 at 100.
    const engine::Vec3 translation(size.x * (-_halfVector.x - minWorldPos.x / range.x),
                                   size.y * (-_halfVector.y - minWorldPos.y / range.y), 0);
    const engine::Vec3 scale(size.x / range.x, size.y / range.y, 0);
    // Points are scaled first and then moved, which is why the translation is in map units.
    _worldToMapMatrix = glm::scale(glm::translate(engine::Mat4(1.0f), translation), scale);
}

engine::Vec2 MinimapController::WorldPosToMapPos(const engine::Vec3& worldPos) const {
    // World Z becomes the map's Y, and the w of 1 lets the translation apply.
    const engine::Vec4 p = _worldToMapMatrix * engine::Vec4(worldPos.x, worldPos.z, 0, 1);
    return {p.x, p.y};
}

void MinimapController::AddWorldObject(MinimapWorldObject* obj) {
    // An object that already has an entry is skipped, so it can't take a second icon from the
    // pool.
    if (!obj || _objectIconMap.contains(obj->Object().Id())) return;
    if (!obj->iconTemplate || !contentRectTrans) return;
    engine::SceneObject* copy =
        SimplePool::Spawn(&obj->iconTemplate->Object(), engine::Vec3(0), engine::IdentityQuat(), false);
    if (!copy) return;
    copy->GetTransform().SetParent(&contentRectTrans->GetTransform(), false);
    copy->SetActive(true);
    auto* icon = copy->GetComponent<MinimapIcon>();
    if (!icon) {
        SimplePool::Despawn(copy);
        return;
    }
    _objectIconMap[obj->Object().Id()] = {obj, icon};
    // The last object added with Follow set is the one the map centres on.
    if (obj->Follow) _followIcon = icon;
}

void MinimapController::RemoveWorldObject(MinimapWorldObject* obj) {
    if (!obj) return;
    auto it = _objectIconMap.find(obj->Object().Id());
    if (it == _objectIconMap.end()) return;
    MinimapIcon* icon = it->second.icon.Get();
    // The icon goes back to the pool and may be handed to another object: the map must stop
    // following it.
    if (icon && _followIcon.Get() == icon) _followIcon = nullptr;
    _objectIconMap.erase(it);
    if (icon) SimplePool::Despawn(&icon->Object());
}

MinimapIcon* MinimapController::IconOf(const MinimapWorldObject* obj) const {
    if (!obj) return nullptr;
    auto it = _objectIconMap.find(obj->Object().Id());
    return it == _objectIconMap.end() ? nullptr : it->second.icon.Get();
}

void MinimapController::UpdateIcons() {
    for (auto& [id, shown] : _objectIconMap) {
        MinimapWorldObject* obj = shown.object.Get();
        MinimapIcon* icon = shown.icon.Get();
        if (!obj || !icon) continue;
        engine::UiRect* rect = icon->RectTrans();
        if (!rect) continue;
        const engine::Transform& t = obj->GetTransform();
        rect->SetAnchoredPosition(WorldPosToMapPos(t.Position()));
        // The yaw is negated because it runs clockwise seen from above, while a turn about the
        // picture's Z runs counter-clockwise: 90 becomes -90.
        if (obj->RotateToDirection) {
            icon->GetTransform().SetLocalEulerAngles({0, 0, -t.EulerAngles().y});
        } else {
            // A pooled icon may still hold the rotation of its earlier use.
            icon->GetTransform().SetLocalRotation(engine::IdentityQuat());
        }
    }
}

void MinimapController::CenterMapOnPlayer() {
    MinimapIcon* icon = _followIcon.Get();
    if (!icon || !contentRectTrans) return;
    engine::UiRect* rect = icon->RectTrans();
    if (!rect) return;
    const engine::Vec2 p = rect->AnchoredPosition();
    const engine::Vec2 size = contentRectTrans->Size();
    // The pivot below divides by both sides.
    if (size.x <= 0 || size.y <= 0) return;
    // A pivot is a fraction of the size: an icon at x 50 on a width of 200 gives 0.25 + 0.5 =
    // 0.75. With the pivot on the icon, zeroing the position centres it and the turn below goes
    // around it.
    contentRectTrans->SetPivot({p.x / size.x + _halfVector.x, p.y / size.y + _halfVector.y});
    contentRectTrans->SetAnchoredPosition({0, 0});
    // The opposite of the icon's own turn cancels it, so the icon stays upright while the picture
    // rotates. If the followed object has RotateToDirection off, the picture stays unturned.
    contentRectTrans->GetTransform().SetLocalEulerAngles(-icon->GetTransform().LocalEulerAngles());
}

void MinimapController::Describe(engine::Fields<MinimapController>& f) {
    using M = MinimapController;
    f("contentRectTrans", &M::contentRectTrans)("minWorldPos", &M::minWorldPos)("maxWorldPos", &M::maxWorldPos);
}

ENGINE_REGISTER(MinimapController);
