/*
 * Plays by chance through the scripted input: each poll first counts down and ends what is being
 * held, then, when the gap has run out, makes one new choice. The scripted source is polled first,
 * so calls made from here take effect in the next frame. Choices, lengths and gaps all come from
 * one seeded generator, so changing the order or number of draws changes the whole run.
 */
#include "engine/input/RandomInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Screen.h"

namespace engine {

RandomInput::RandomInput(ScriptedInput& scripted, Options options)
    : scripted_(scripted), options_(std::move(options)), random_(options_.seed) {
    // The gap is made at least one frame and the range kept in order, as the draw in Poll needs.
    options_.minGap = std::max(1, options_.minGap);
    options_.maxGap = std::max(options_.minGap, options_.maxGap);
}

void RandomInput::Poll(InputSystem&) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (--it->framesLeft > 0) {
            ++it;
            continue;
        }
        scripted_.SetValue(it->action, Vec2(0, 0));
        it = held_.erase(it);
    }
    // wait_ starts at 0, so the first poll chooses at once; a gap of 5 makes the next choice on
    // the fifth poll after.
    if (--wait_ > 0) return;
    Choose();
    wait_ = random_.Range(options_.minGap, options_.maxGap + 1);
}

Vec2 RandomInput::ScreenPoint() {
    return {random_.Range(0.0f, static_cast<float>(Screen::Width() - 1)),
            random_.Range(0.0f, static_cast<float>(Screen::Height() - 1))};
}

void RandomInput::Choose() {
    ++choices_;
    // Drops an earlier hold of the same action, whose countdown would otherwise zero the new value
    // too soon.
    const auto release = [this](const std::string& action) {
        std::erase_if(held_, [&](const Held& h) { return h.action == action; });
    };
    const auto pick = [this](const std::vector<std::string>& from) -> const std::string* {
        if (from.empty()) return nullptr;
        return &from[static_cast<size_t>(random_.Range(0, static_cast<int>(from.size())))];
    };
    // Out of 100: 30 walk, 20 look, 35 press a button, 10 tap and 5 drag.
    const int kind = random_.Range(0, 100);
    if (kind < 30) {
        // Walk somewhere for up to two seconds, or stand still.
        if (const std::string* move = pick(options_.moveActions)) {
            const float angle = random_.Range(0.0f, 6.2831853f);
            const bool stand = random_.Range(0, 5) == 0;
            release(*move);
            scripted_.SetValue(*move, stand ? Vec2(0, 0) : Vec2(std::cos(angle), std::sin(angle)));
            held_.push_back({*move, random_.Range(10, 100)});
        }
    } else if (kind < 50) {
        if (const std::string* look = pick(options_.lookActions)) {
            release(*look);
            scripted_.SetValue(*look, Vec2(random_.Range(-8.0f, 8.0f), random_.Range(-4.0f, 4.0f)));
            held_.push_back({*look, random_.Range(2, 20)});
        }
    } else if (kind < 85) {
        if (const std::string* button = pick(options_.buttons)) {
            release(*button);
            scripted_.Press(*button);
            held_.push_back({*button, random_.Range(1, 30)});
        }
    } else if (kind < 95) {
        // While a gesture is queued the tap is skipped, so gestures do not pile up; the choice is
        // still counted.
        if (!scripted_.Busy()) scripted_.Tap(ScreenPoint());
    } else if (!scripted_.Busy()) {
        const Vec2 from = ScreenPoint();
        scripted_.Drag(from, from + Vec2(random_.Range(-200.0f, 200.0f), random_.Range(-200.0f, 200.0f)),
                       random_.Range(3, 25));
    }
}

}  // namespace engine
