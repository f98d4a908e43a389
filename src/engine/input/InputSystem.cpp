/*
 * Holds the values of named controls and the state of the pointers, and passes control changes on
 * to actions. Each frame start clears the last frame's pointer changes, polls the sources, which
 * write back through the public calls, and then publishes the captured mouse's gathered motion as
 * one control value. A control write refreshes the actions bound to it before it returns, so
 * actions need no update pass of their own. Added sources and registered actions are held as raw
 * pointers, so they must be taken out before they are destroyed.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/input/InputAction.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

InputSystem::InputSystem() : scripted_(std::make_unique<ScriptedInput>()) {
    pointers_.push_back(PointerState{});
    sources_.push_back(scripted_.get());
}

InputSystem::~InputSystem() = default;

// The default map is loaded only by the call that makes the system; later calls return at the
// lookup.
InputSystem& InputSystem::Get() {
    Runtime& rt = Runtime::Current();
    if (InputSystem* existing = rt.FindSystem<InputSystem>()) return *existing;
    InputSystem& made = rt.GetOrCreateSystem<InputSystem>(kOrder);
    Content& content = rt.GetContent();
    if (!content.Root().empty() && content.Exists(kDefaultActionMap)) made.LoadActionMap(kDefaultActionMap);
    return made;
}

void InputSystem::FrameStart() {
    // Lifted fingers go; the mouse stays. Then the per-frame changes start afresh.
    std::erase_if(pointers_, [](const PointerState& p) { return p.id != kMousePointer && !p.pressed; });
    // The primary touch is given up only after its pointer is erased, so in the frame it lifts its
    // upThisFrame can still be found through PrimaryTouch(). Another finger already held does not
    // take its place; the next new press does.
    if (primaryTouch_ >= 0 && !FindPointer(primaryTouch_)) primaryTouch_ = -1;
    for (auto& p : pointers_) {
        p.delta = Vec2(0, 0);
        p.scroll = Vec2(0, 0);
        p.downThisFrame = false;
        p.upThisFrame = false;
    }
    // Poll may add or remove sources, so the loop runs over a copy. The lookup skips a source that
    // an earlier one removed, and an added source waits for the next frame.
    const auto sources = sources_;
    for (InputSource* s : sources) {
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Poll(*this);
    }
    // What the captured mouse moved since the last frame, as one frame's look.
    const Vec2 look = mouseLook_;
    // Emptied before the write, so motion reported by whatever the write sets off counts towards
    // the next frame. A zero is written too, which brings the look back to rest when the mouse
    // stops.
    mouseLook_ = Vec2(0, 0);
    SetControl(kMouseLookControl, look);
}

void InputSystem::SetCursorCaptured(bool captured) {
    if (captured == cursorCaptured_) return;
    cursorCaptured_ = captured;
    // Motion gathered but not yet published is dropped when the cursor is freed.
    if (!captured) mouseLook_ = Vec2(0, 0);
    cursorCaptureChanged.Invoke(captured);
}

void InputSystem::MouseMotion(Vec2 delta) {
    if (cursorCaptured_) mouseLook_ += delta;
}

void InputSystem::NoteDevice(InputDevice device) {
    if (device == lastDevice_) return;
    lastDevice_ = device;
    deviceChanged.Invoke(device);
}

void InputSystem::SetControl(std::string_view path, Vec2 value) {
    auto it = controls_.find(std::string(path));
    if (it == controls_.end()) {
        // An unknown control already reads as zero, so writing zero to it adds no entry and
        // refreshes nothing.
        if (value == Vec2(0, 0)) return;
        it = controls_.emplace(std::string(path), value).first;
    } else if (it->second == value) {
        return;
    }
    // The value is stored before the refresh so that actions read the new one. The list is copied
    // because a refresh may register or unregister actions.
    it->second = value;
    const auto actions = actions_;
    for (InputAction* a : actions) {
        if (std::find(actions_.begin(), actions_.end(), a) != actions_.end() && a->Binds(path)) a->Refresh(*this);
    }
}

Vec2 InputSystem::ReadControl(std::string_view path) const {
    const auto it = controls_.find(std::string(path));
    return it == controls_.end() ? Vec2(0, 0) : it->second;
}

// Finds or adds the pointer. The reference points into pointers_, so it holds only until another
// pointer is added or erased.
PointerState& InputSystem::Touch(int id) {
    for (auto& p : pointers_) {
        if (p.id == id) return p;
    }
    if (id != kMousePointer) hasTouchscreen_ = true;
    PointerState made;
    made.id = id;
    pointers_.push_back(made);
    return pointers_.back();
}

void InputSystem::PointerDown(int id, Vec2 position) {
    PointerState& p = Touch(id);
    // A repeated press of a held pointer is ignored, which keeps the first pressPosition.
    if (p.pressed) return;
    // A press starts a drag afresh: how far the pointer moved before it this frame is no part of it.
    p.delta = Vec2(0, 0);
    p.position = position;
    p.pressPosition = position;
    p.pressed = true;
    p.downThisFrame = true;
    // The primary is chosen before the next test, so the first touch's own press point is recorded
    // as the last primary position.
    if (id != kMousePointer && primaryTouch_ < 0) primaryTouch_ = id;
    if (id == primaryTouch_) lastPrimaryPosition_ = position;
}

void InputSystem::PointerMove(int id, Vec2 position) {
    PointerState& p = Touch(id);
    // Moves within a frame add up: from x 10 to 14 and then to 11 gives 4 - 3 = 1.
    p.delta += position - p.position;
    p.position = position;
    if (id == primaryTouch_) lastPrimaryPosition_ = position;
}

void InputSystem::PointerUp(int id, Vec2 position) {
    PointerState& p = Touch(id);
    if (!p.pressed) return;
    // The way to the lift point still counts as movement. downThisFrame is left alone, so a press
    // and release in one frame show both flags.
    p.delta += position - p.position;
    p.position = position;
    p.pressed = false;
    p.upThisFrame = true;
    if (id == primaryTouch_) lastPrimaryPosition_ = position;
}

void InputSystem::PointerScroll(int id, Vec2 delta) { Touch(id).scroll += delta; }

const PointerState* InputSystem::FindPointer(int id) const {
    for (const auto& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void InputSystem::AddSource(InputSource* source) {
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void InputSystem::RemoveSource(InputSource* source) { std::erase(sources_, source); }

void InputSystem::Register(InputAction* action) {
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

void InputSystem::Unregister(InputAction* action) { std::erase(actions_, action); }

InputAction* InputSystem::FindAction(std::string_view name) const {
    for (InputAction* a : actions_) {
        if (a->name == name) return a;
    }
    return nullptr;
}

std::vector<InputAction*> InputSystem::LoadActionMap(const std::string& path) {
    Content& content = Runtime::Current().GetContent();
    const Json& doc = content.ReadJson(path);
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_object()) {
        throw ContentError(path + ": an action map is {\"assets\": {\"Name\": {\"type\": \"InputAction\", ...}}}");
    }
    std::vector<InputAction*> out;
    for (const auto& [name, entry] : doc["assets"].items()) {
        // Each entry is loaded by bundle path and name, as in "input/actions.json#Jump". One entry
        // of another type makes the whole call throw.
        auto* action = dynamic_cast<InputAction*>(content.LoadAsset(path + "#" + name));
        if (!action) throw ContentError(path + ": /assets/" + name + ": not an InputAction");
        out.push_back(action);
    }
    return out;
}

}  // namespace engine
