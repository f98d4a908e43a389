/*
 * Turns calls and script commands into operations stored by frame, and plays one frame of them at
 * each poll. The front of frames_ is what the next poll plays. Pointer and key operations are
 * placed after the last one queued on the same lane, while values and mouse motion go into the
 * front frame. A poll steps the script first and then plays the front frame, so a gesture the
 * script starts can begin in that same poll.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/runtime/Application.h"

namespace engine {

// Frames up to the wanted one are added empty, which is how a gap in time is stored.
void ScriptedInput::Queue(size_t frame, Op op) {
    while (frames_.size() <= frame) frames_.emplace_back();
    frames_[frame].push_back(std::move(op));
}

// Searches from the back for the pointer's last gesture. After a tap on an empty queue, with Down
// in frame 0 and Up in frame 1, it returns 2. Other pointers are passed over, so gestures of two
// fingers can overlap.
size_t ScriptedInput::FreeFrame(int pointer) const {
    for (size_t i = frames_.size(); i > 0; --i) {
        for (const Op& op : frames_[i - 1]) {
            if (IsGesture(op) && op.pointer == pointer) return i;
        }
    }
    return 0;
}

void ScriptedInput::SetValue(std::string_view action, Vec2 value) {
    Op op{Op::Kind::Value, kMousePointer, value, std::string(action)};
    // The write comes before the front frame is played, so a value already queued there for the
    // same action is applied later and wins.
    if (polling_) {
        // The script runs inside the input step, so its values land in this frame.
        InputSystem::Get().SetControl("<Scripted>/" + op.action, value);
        return;
    }
    Queue(0, std::move(op));
}

void ScriptedInput::Tap(Vec2 point, int pointer) {
    const size_t f = FreeFrame(pointer);
    Queue(f, {Op::Kind::Down, pointer, point, {}});
    Queue(f + 1, {Op::Kind::Up, pointer, point, {}});
}

void ScriptedInput::Drag(Vec2 from, Vec2 to, int frames, int pointer) {
    // At least one step, since the step count is divided by below.
    frames = std::max(frames, 1);
    const size_t f = FreeFrame(pointer);
    Queue(f, {Op::Kind::Down, pointer, from, {}});
    // The last step has t = 1 and lands on `to`. A drag from x 0 to 100 in 4 frames goes down in
    // f, moves to 25, 50, 75 and 100 in f + 1 to f + 4, and lifts in f + 5.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Queue(f + i, {Op::Kind::Move, pointer, from + (to - from) * t, {}});
    }
    Queue(f + frames + 1, {Op::Kind::Up, pointer, to, {}});
}

void ScriptedInput::PointerDown(Vec2 point, int pointer) {
    Queue(FreeFrame(pointer), {Op::Kind::Down, pointer, point, {}});
}
void ScriptedInput::PointerMove(Vec2 point, int pointer) {
    Queue(FreeFrame(pointer), {Op::Kind::Move, pointer, point, {}});
}
void ScriptedInput::PointerUp(Vec2 point, int pointer) {
    Queue(FreeFrame(pointer), {Op::Kind::Up, pointer, point, {}});
}
void ScriptedInput::Scroll(Vec2 delta, int pointer) {
    Queue(FreeFrame(pointer), {Op::Kind::Scroll, pointer, delta, {}});
}

void ScriptedInput::KeyTap(std::string_view key) {
    // Keys queue on a lane of their own, after the keys already queued.
    constexpr int kKeyLane = -1;
    const std::string path = "<Keyboard>/" + std::string(key);
    const size_t f = FreeFrame(kKeyLane);
    Queue(f, {Op::Kind::Control, kKeyLane, Vec2(1, 0), path, InputDevice::KeyboardMouse});
    Queue(f + 1, {Op::Kind::Control, kKeyLane, Vec2(0, 0), path, InputDevice::KeyboardMouse});
}

// Shares the mouse's lane with taps and drags, so it waits for those already queued for the mouse.
void ScriptedInput::Click(Vec2 point) {
    const size_t f = FreeFrame(kMousePointer);
    Queue(f, {Op::Kind::Down, kMousePointer, point, {}, InputDevice::KeyboardMouse});
    Queue(f + 1, {Op::Kind::Up, kMousePointer, point, {}, InputDevice::KeyboardMouse});
}

// Not a gesture: it does not wait for queued clicks, and several calls before one poll add up.
void ScriptedInput::MoveMouse(Vec2 delta) {
    Queue(0, {Op::Kind::MouseMotion, kMousePointer, delta, {}, InputDevice::KeyboardMouse});
}

bool ScriptedInput::Busy() const {
    for (const auto& frame : frames_) {
        for (const Op& op : frame) {
            if (IsGesture(op)) return true;
        }
    }
    return false;
}

// Resets the script's progress only; operations already queued are still played.
void ScriptedInput::Run(InputScript script) {
    script_ = std::move(script);
    next_ = 0;
    resumeAt_ = 0;
    framesLeft_ = 0;
    waitGestures_ = false;
}

void ScriptedInput::StepScript(InputSystem& input) {
    const double now = Time::UnscaledTime();
    // "wait 3 frames" read in one poll counts 2, 1, 0 over the next polls and goes on in the
    // third.
    if (framesLeft_ > 0 && --framesLeft_ > 0) return;
    // The small allowance keeps rounding in the clock from costing an extra frame.
    if (now + 1e-6 < resumeAt_) return;
    // This runs before the front frame is played. A tap goes down in the poll that reads it and
    // lifts in the next, where the lift is still queued, so the following command runs in the poll
    // after that. Gestures queued from outside the script hold it up too.
    if (waitGestures_ && Busy()) return;
    waitGestures_ = false;
    const auto& commands = script_->Commands();
    while (next_ < commands.size()) {
        // next_ moves on before the command runs, so a return below resumes at the following
        // command.
        const ScriptCommand& c = commands[next_++];
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                // A wait starts with this frame, so "wait 1" resumes 1 s of frames later.
                resumeAt_ = now + c.seconds;
                // A wait of zero goes straight on to the next command in the same frame.
                if (c.seconds > 0) return;
                break;
            case ScriptCommand::Kind::WaitFrames:
                framesLeft_ = c.frames;
                if (c.frames > 0) return;
                break;
            case ScriptCommand::Kind::Set:
                // Only a warning: the control is written anyway and keeps the value.
                if (!input.FindAction(c.action)) {
                    Log::Warning("input script line " + std::to_string(c.line) + ": no action '" + c.action + "' yet");
                }
                SetValue(c.action, c.value);
                break;
            case ScriptCommand::Kind::Tap:
                Tap(c.from);
                waitGestures_ = true;
                return;
            case ScriptCommand::Kind::Drag: {
                // The floor keeps the division sound when frameSeconds is 0. At 1/60 s a frame, a
                // drag of 0.25 s takes 15 steps.
                const float frame = std::max(Runtime::Current().Options().frameSeconds, 1e-4f);
                Drag(c.from, c.to, std::max(1, static_cast<int>(std::lround(c.seconds / frame))));
                waitGestures_ = true;
                return;
            }
            case ScriptCommand::Kind::Mouse:
                // Inside the input step: the motion is this frame's.
                input.NoteDevice(InputDevice::KeyboardMouse);
                input.MouseMotion(c.value);
                break;
            case ScriptCommand::Kind::Key:
                KeyTap(c.action);
                waitGestures_ = true;
                return;
            case ScriptCommand::Kind::Click:
                Click(c.from);
                waitGestures_ = true;
                return;
            case ScriptCommand::Kind::Quit:
                // The loop goes on after this, so commands behind a quit still run until one that
                // waits.
                Application::Quit();
                break;
            case ScriptCommand::Kind::Close:
                if (closeWindow) {
                    closeWindow();
                } else {
                    Application::Quit();
                }
                break;
        }
    }
    // Reached only when the commands run out without a return, so a script ending in a tap or a
    // wait counts as running until that is over.
    script_.reset();
}

void ScriptedInput::Poll(InputSystem& input) {
    polling_ = true;
    if (script_) StepScript(input);
    polling_ = false;
    if (frames_.empty()) return;
    // The frame is taken off the queue before it is played, because playing it can call listeners
    // that queue more; their operations then go to the next poll.
    const std::vector<Op> ops = std::move(frames_.front());
    frames_.pop_front();
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::Kind::Value:
                input.SetControl("<Scripted>/" + op.action, op.point);
                break;
            case Op::Kind::Down:
                input.NoteDevice(op.device);
                input.PointerDown(op.pointer, op.point);
                break;
            case Op::Kind::Move:
                input.NoteDevice(op.device);
                input.PointerMove(op.pointer, op.point);
                break;
            case Op::Kind::Up:
                input.NoteDevice(op.device);
                input.PointerUp(op.pointer, op.point);
                break;
            case Op::Kind::Scroll:
                input.PointerScroll(op.pointer, op.point);
                break;
            case Op::Kind::Control:
                input.NoteDevice(op.device);
                // Here `action` is the full control path, without the "<Scripted>/" prefix that a
                // Value gets.
                input.SetControl(op.action, op.point);
                break;
            case Op::Kind::MouseMotion:
                input.NoteDevice(op.device);
                input.MouseMotion(op.point);
                break;
        }
    }
}

}  // namespace engine
