/*
 * Helpers for number and time texts, scene objects, random names, calendar steps, UI layout and
 * tweens. They largely stand alone, but the name helpers share one parsed list, kept for the
 * current runtime and reached through CurrentNamesList. The helpers that animate start a tween and
 * return at once, so the change goes on after the call.
 */
#include "QuorlinSDK/Scripts/Utilities/Utils.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/UI/GUIManager.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScaler.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"

// Shows at most two units and cuts off the rest: 59 gives "59s", 125 gives "02m 05s" and 3725
// gives "1h 02m". Zero and less give an empty text.
std::string Utils::ToTimeFormat(int64_t seconds) {
    if (seconds <= 0) return "";
    char buf[48];
    if (seconds < 60) {
        std::snprintf(buf, sizeof buf, "%llds", static_cast<long long>(seconds));
    } else if (seconds < 3600) {
        std::snprintf(buf, sizeof buf, "%02lldm %02llds", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(buf, sizeof buf, "%lldh %02lldm", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60));
    }
    return buf;
}

// Unlike ToTimeFormat this shows zero, as "00:00", and keeps the seconds past an hour: 125 gives
// "02:05" and 3725 gives "1:02:05".
std::string Utils::ToTimeFormatCompact(int64_t seconds) {
    if (seconds < 0) return "";
    char buf[48];
    if (seconds < 3600) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    }
    return buf;
}

std::string Utils::ToFormatString(int64_t value) {
    return engine::FormatGrouped(value, engine::Localization::Current().Culture());
}

std::string Utils::ToFormatString(double value) {
    // "n0" rounds half away from zero. A cast of NaN or of a value past int64 is undefined.
    if (std::isnan(value)) return ToFormatString(int64_t{0});
    const double rounded = std::round(value);
    // The literal is 2^63, one more than int64 can hold, so everything from there up, infinity
    // included, is clamped before the cast.
    if (rounded >= 9.2233720368547758e18) return ToFormatString(std::numeric_limits<int64_t>::max());
    if (rounded <= -9.2233720368547758e18) return ToFormatString(std::numeric_limits<int64_t>::min());
    return ToFormatString(static_cast<int64_t>(rounded));
}

std::string Utils::ToCountFormat(int value, int digits) {
    std::string s = std::to_string(value);
    // Pads but never cuts: with 3 digits, 7 gives "007" and 1234 stays "1234".
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return s;
}

std::string Utils::GetFixedString(float value, int decimals) { return engine::FormatFixed(value, decimals); }

std::string Utils::GetRomanNumeralsForShipTier(int value) {
    static const char* kNumerals[] = {"I", "II", "III", "IV"};
    // The tier counts from zero: 0 gives "I" and 3 gives "IV". Other values give an empty text.
    return value >= 0 && value < 4 ? kNumerals[value] : "";
}

namespace {
float RoundTo(float v, int decimalPlaces) {
    double scale = 1;
    for (int i = 0; i < decimalPlaces; ++i) scale *= 10;
    // nearbyint follows the current rounding mode, by default halves to even: at 0 places 2.5
    // gives 2 and 3.5 gives 4. The scaling runs in double, so only the final result is narrowed to
    // float.
    return static_cast<float>(std::nearbyint(v * scale) / scale);
}
}  // namespace

engine::Vec3 Utils::Round(const engine::Vec3& v, int d) { return {RoundTo(v.x, d), RoundTo(v.y, d), RoundTo(v.z, d)}; }
engine::Vec2 Utils::Round(const engine::Vec2& v, int d) { return {RoundTo(v.x, d), RoundTo(v.y, d)}; }

// The factors are multiplied in, so 1 keeps an axis and -1 mirrors it; z is left alone.
void Utils::FlipVector3(std::vector<engine::Vec3>& vectors, int flipX, int flipY) {
    for (auto& v : vectors) {
        v.x *= static_cast<float>(flipX);
        v.y *= static_cast<float>(flipY);
    }
}

bool Utils::CheckLayerInLayerMask(uint32_t mask, int layer) { return (mask & (1u << Bit32(layer))) != 0; }

void Utils::SetLayerRecursively(engine::SceneObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (const auto& child : obj->Children()) SetLayerRecursively(child.get(), layer);
}

// Positions are centres and sizes are full extents. Both axes must overlap, and touching edges
// count: widths 2 and 4 still meet on x with centres 3 apart.
bool Utils::IsCollider(const engine::Vec2& posA, const engine::Vec2& sizeA, const engine::Vec2& posB,
                       const engine::Vec2& sizeB) {
    return std::abs(posA.x - posB.x) <= (sizeA.x + sizeB.x) / 2 && std::abs(posA.y - posB.y) <= (sizeA.y + sizeB.y) / 2;
}

void Utils::DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    const auto& children = parent->Children();
    // Goes from the back by index, so an entry leaving the list during the loop would not shift
    // those still to visit.
    for (size_t i = children.size(); i-- > 0;) engine::Destroy(children[i].get());
}

// Runs until the list is empty, so it relies on DestroyImmediate taking the child out of the list
// before it returns.
void Utils::DestroyChildrenImmediate(engine::SceneObject* parent) {
    if (!parent) return;
    while (!parent->Children().empty()) engine::DestroyImmediate(parent->Children().back().get());
}

std::string Utils::StringReplaceAt(const std::string& text, int index, char c) {
    // The index counts bytes, and one outside the text returns it unchanged.
    if (index < 0 || index >= static_cast<int>(text.size())) return text;
    std::string out = text;
    out[static_cast<size_t>(index)] = c;
    return out;
}

bool Utils::CheckArrayHasString(const std::vector<std::string>& array, const std::string& s) {
    return std::find(array.begin(), array.end(), s) != array.end();
}

// Ends once the condition has held for longer than delay, counted in frame time; one false check
// starts the count again. With a delay of 1 and frames of 0.5 it takes three true checks in a row,
// as a sum of exactly 1 still loops. A delay of 0 still needs a true check, while a negative one
// ends at once.
engine::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
    float elapsed = 0;
    while (elapsed <= delay) {
        if (condition()) {
            elapsed += engine::Time::DeltaTime();
        } else {
            elapsed = 0;
        }
        co_await engine::NextFrame{};
    }
}

namespace {
Utils::NamesList ParseNamesList(const engine::TextAsset& asset) {
    // Parsing without exceptions gives a discarded value for malformed text, so bad syntax and a
    // wrong shape both end in the same ContentError below. An empty list is accepted.
    const auto doc = nlohmann::json::parse(asset.text, nullptr, false);
    const auto fail = [&asset] {
        return engine::ContentError(asset.path + ": /text: must be a JSON object with a \"names\" list of texts");
    };
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("names") || !doc["names"].is_array()) throw fail();
    Utils::NamesList list;
    for (const auto& name : doc["names"]) {
        if (!name.is_string()) throw fail();
        list.names.push_back(name.get<std::string>());
    }
    return list;
}

const engine::TextAsset* ConfiguredNameList() {
    ConfigManager* cfg = ConfigManager::Instance();
    if (!cfg || !cfg->gameCfg || !cfg->gameCfg->extraFeatureConfig) return nullptr;
    return cfg->gameCfg->extraFeatureConfig->nameList;
}
}  // namespace

// Parses once for each runtime generation, so a restart reads the list again. A missing asset is
// not remembered, and the next call looks for it again. The returned pointer leads into the cache
// and must not be kept past its next refill.
const Utils::NamesList* Utils::CurrentNamesList() {
    const uint64_t run = engine::Runtime::Generation();
    if (_namesList && _namesListRun == run) return &*_namesList;
    // Emptied first, so that no list from an earlier run stays behind if the parse below throws.
    _namesList.reset();
    const engine::TextAsset* asset = ConfiguredNameList();
    if (!asset) return nullptr;
    _namesList = ParseNamesList(*asset);
    _namesListRun = run;
    return &*_namesList;
}

std::string Utils::GetNameByRank(int rank) {
    const NamesList* list = CurrentNamesList();
    if (!list || list->names.empty()) return "";
    const int count = static_cast<int>(list->names.size());
    // Wraps in both directions; adding count lifts the negative remainder of a negative rank. With
    // 5 names, rank 7 gives index 2 and rank -1 gives index 4.
    return list->names[static_cast<size_t>((rank % count + count) % count)];
}

std::string Utils::GetRandomName() {
    const NamesList* list = CurrentNamesList();
    if (!list || list->names.empty()) return "";
    // The upper end of a whole-number draw is excluded, so the list size is the right bound.
    return list->names[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(list->names.size())))];
}

std::optional<std::vector<std::string>> Utils::GetRandomNames(int count) {
    const NamesList* list = CurrentNamesList();
    // Works on a copy, because drawn names are moved out and erased while the cached list must
    // stay whole.
    std::vector<std::string> pool = list ? list->names : std::vector<std::string>{};
    // A count of 0 passes even without a list and gives an empty vector rather than nullopt.
    if (static_cast<int>(pool.size()) < count) {
        engine::Log::Error("Asking for more random names than there actually are!");
        return std::nullopt;
    }
    std::vector<std::string> drawn;
    for (int i = 0; i < count; ++i) {
        const auto at = pool.begin() + engine::Random::Global().Range(0, static_cast<int>(pool.size()));
        drawn.push_back(std::move(*at));
        // Erasing the drawn entry keeps one list entry from being drawn twice; a name listed twice
        // can still come up twice.
        pool.erase(at);
    }
    return drawn;
}

void Utils::SetCurveLinear(engine::Curve& curve) {
    std::vector<engine::CurveKey> keys = curve.Keys();
    const auto slope = [](const engine::CurveKey& a, const engine::CurveKey& b) {
        // Two keys at one time make a step; a flat tangent keeps the curve finite.
        return b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // Each tangent takes the slope of the segment on its own side, so neighbouring keys are
        // joined by straight lines: keys (0, 0) and (2, 1) give 0.5 between them. The outer sides
        // of the first and last key are flat.
        keys[i].inTangent = i > 0 ? slope(curve.Keys()[i - 1], curve.Keys()[i]) : 0.0f;
        keys[i].outTangent = i + 1 < keys.size() ? slope(curve.Keys()[i], curve.Keys()[i + 1]) : 0.0f;
    }
    curve = engine::Curve(std::move(keys));
}

bool Utils::CompareDayDateTime(const engine::DateTime& first, const engine::DateTime& second) {
    // True when second falls on an earlier day than first; two times on the same day give false.
    return second.Date() < first.Date();
}

namespace {
engine::DateTime AtTimeOfDay(const engine::DateTime& day, std::chrono::seconds timeOfDay) {
    // Counts from midnight of the given day, so the time that day carried is dropped while its
    // kind is kept.
    return engine::DateTime(day.Date().Ticks() + timeOfDay.count() * engine::DateTime::kTicksPerSecond, day.Kind());
}
int64_t SecondsOfDay(const engine::DateTime& d) { return d.Hour() * 3600 + d.Minute() * 60 + d.Second(); }
}  // namespace

// Finds the next such weekday and time later than from, compared in whole seconds. From Wednesday
// 10:00, Monday is (1 - 3 + 7) % 7 = 5 days ahead; Wednesday 11:00 is still today, but Wednesday
// 10:00 is a week away.
engine::DateTime Utils::GetNextDay(const engine::DateTime& from, engine::DayOfWeek day,
                                   std::chrono::seconds timeOfDay) {
    // Whole days ahead, counted rather than stepped: a step past the calendar's end stays put.
    int ahead = (static_cast<int>(day) - static_cast<int>(from.DayOfWeek()) + 7) % 7;
    if (ahead == 0 && SecondsOfDay(from) >= timeOfDay.count()) ahead = 7;
    const int64_t ticks = from.Date().Ticks() + ahead * engine::DateTime::kTicksPerDay +
                          timeOfDay.count() * engine::DateTime::kTicksPerSecond;
    // Checked on the raw ticks, before a DateTime is built from a value beyond the calendar's end.
    if (ticks > engine::DateTime::kMaxTicks) return engine::DateTime(engine::DateTime::kMaxTicks, from.Kind());
    return AtTimeOfDay(engine::DateTime(from.Date().Ticks() + ahead * engine::DateTime::kTicksPerDay, from.Kind()),
                       timeOfDay);
}

// The mirror of GetNextDay, except that a time equal to from counts as reached and stays on the
// same day. From Wednesday 10:00, Monday is 2 days back, and Wednesday 11:00 is last week's.
engine::DateTime Utils::GetPrevDay(const engine::DateTime& from, engine::DayOfWeek day,
                                   std::chrono::seconds timeOfDay) {
    int back = (static_cast<int>(from.DayOfWeek()) - static_cast<int>(day) + 7) % 7;
    if (back == 0 && SecondsOfDay(from) < timeOfDay.count()) back = 7;
    const int64_t ticks = from.Date().Ticks() - back * engine::DateTime::kTicksPerDay;
    if (ticks < 0) return engine::DateTime(0, from.Kind());
    return AtTimeOfDay(engine::DateTime(ticks, from.Kind()), timeOfDay);
}

// Gives midnight of the latest such weekday, today included. On a Sunday, asking for Monday goes
// (0 - 1 + 7) % 7 = 6 days back.
engine::DateTime Utils::GetDateTimeOfDayWeek(const engine::DateTime& now, engine::DayOfWeek day) {
    const int back = (static_cast<int>(now.DayOfWeek()) - static_cast<int>(day) + 7) % 7;
    return now.AddDays(-back).Date();
}

int Utils::GetDaysFromStart(const engine::DateTime& start) {
    const double days = engine::DateTime::UtcNow().SecondsSince(start) / 86'400.0;
    // Counts full spans of 24 hours, not changes of date: 47 hours give 1. A start still to come
    // gives 0.
    return days < 0 ? 0 : static_cast<int>(days);
}

engine::DateTime Utils::GetStartDateTime(const engine::DateTime& end, int durationDays) {
    const int64_t ticks = end.Ticks() - static_cast<int64_t>(durationDays) * engine::DateTime::kTicksPerDay;
    // A result outside the calendar in either direction falls back to the earliest date.
    if (ticks < 0 || ticks > engine::DateTime::kMaxTicks) return engine::DateTime::MinValue().ToUniversalTime();
    return engine::DateTime(ticks, end.Kind());
}

std::string Utils::GetWeekTimeID(const engine::DateTime& d) {
    // ISO 8601: weeks start on Monday and week 1 holds the year's first Thursday.
    const int isoWeekday = (static_cast<int>(d.DayOfWeek()) + 6) % 7 + 1;  // Monday 1 .. Sunday 7
    const engine::DateTime thursday = d.Date().AddDays(4 - isoWeekday);
    // The week belongs to the year its Thursday falls in, which is the year of the id too.
    engine::DateTime janFirst;
    engine::DateTime::TryMake(thursday.Year(), 1, 1, 0, 0, 0, d.Kind(), janFirst);
    // Days since 1 January count from 0, so days 0 to 6 are week 1. When 1 January is a Friday,
    // its week's Thursday is the last day of the old year: day 364 of a common year gives 364 / 7
    // + 1 = 53, with the old year in the id.
    const int week = static_cast<int>(thursday.SecondsSince(janFirst) / 86'400.0) / 7 + 1;
    return std::to_string(week) + "_" + std::to_string(thursday.Year());
}

bool Utils::GetRandomPointOnNavMesh(const engine::Vec3& center, float radius, engine::Vec3& result, int tryTime) {
    const auto point = engine::NavMesh::RandomPointAround(center, radius, tryTime);
    // The result is overwritten on failure too, with zeros, so callers must go by the returned
    // bool.
    result = point.value_or(engine::Vec3(0));
    return point.has_value();
}

std::vector<Utils::ConeHit> Utils::OverlapCone(const engine::Vec3& origin, const engine::Vec3& direction,
                                               float distance, float coneAngle, uint32_t mask,
                                               engine::QueryTriggers triggers) {
    return engine::Physics::OverlapCone(origin, direction, distance, coneAngle, mask, triggers);
}

bool Utils::HasElementAtMousePos() {
    engine::EventSystem* events = engine::EventSystem::Find();
    if (!events) return false;
    const int ignore = engine::Layers::NameToLayer("Ignore Raycast");
    for (const auto& hit : events->RaycastAll(engine::Pointer::Position())) {
        // A hit on the ignored layer does not end the search, so an element behind it still
        // counts.
        if (hit.object && hit.object->layer != ignore) return true;
    }
    return false;
}

void Utils::SnapTo(engine::UiScrollView* scroller, engine::UiRect* child, float duration, float delay,
                   std::function<void()> onComplete) {
    if (!scroller || !scroller->content || !child) return;
    engine::UiRect* content = scroller->content.Get();
    const engine::Transform& space = scroller->GetTransform();
    // Both positions are brought into the scroller's own space, so they can be subtracted whatever
    // the parents' scale or place.
    const engine::Vec3 c = space.InverseTransformPoint(content->GetTransform().Position());
    const engine::Vec3 k = space.InverseTransformPoint(child->GetTransform().Position());
    // On an axis that scrolls, the child's offset is taken off the content's position, which
    // brings the child to the scroller's origin; a fixed axis keeps c. With c.y 100 and k.y -50
    // the target is 150, a shift of 50.
    const engine::Vec2 target{c.x - (scroller->horizontal ? k.x : 0.0f), c.y - (scroller->vertical ? k.y : 0.0f)};
    // Without a duration, the move and the callback both happen inside this call and delay is not
    // used.
    if (duration <= 0) {
        content->SetAnchoredPosition(target);
        if (onComplete) onComplete();
        return;
    }
    auto tween = engine::Tweens::To(content, &engine::UiRect::AnchoredPosition, &engine::UiRect::SetAnchoredPosition,
                                    target, duration);
    tween.SetDelay(delay);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void Utils::SnapToItemAtIndex(engine::UiRect* content, int index, float itemHeight, float paddingTop, float spacing,
                              float viewportHeight, float time, float delay, bool instant) {
    if (!content) return;
    const float contentHeight = content->GetRect().height;
    // Content shorter than the viewport has nowhere to scroll.
    if (viewportHeight > contentHeight) return;
    float offset = (itemHeight + spacing) * static_cast<float>(index) + paddingTop;
    // Leaves the gap above the item in view. With height 100, spacing 10 and padding 20, item 2
    // starts at 240 and the offset is 230; item 0 gives 20.
    if (index > 0) offset -= spacing;
    // The cap stops the last items from pulling the content's end above the bottom of the
    // viewport.
    const float target = std::min(offset, contentHeight - viewportHeight);
    // Tweens y alone and reads x afresh at each step, so a sideways move made meanwhile is kept.
    // An instant call only shortens the duration to 0; its delay still applies.
    auto tween = engine::Tweens::To(
        content, [](engine::UiRect& r) { return r.AnchoredPosition().y; },
        [](engine::UiRect& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        target, instant ? 0.0f : time);
    tween.SetDelay(delay);
}

float Utils::GetCanvasScaleFactor(const engine::UiScaler* scaler) {
    if (!scaler) return 1;
    GUIManager* gui = GUIManager::TryInstance();
    // The reference resolution comes from the root canvas when there is one, while the match mode
    // and weight below come from the scaler passed in.
    const engine::UiScaler* root = gui && gui->rootCanvasScaler ? gui->rootCanvasScaler.Get() : scaler;
    const engine::Vec2 screen = engine::Screen::Size();
    // Reference units per screen pixel, so a larger screen gives a smaller factor: a reference
    // width of 1080 on 2160 pixels gives 0.5.
    const float w = root->referenceResolution.x / screen.x;
    const float h = root->referenceResolution.y / screen.y;
    switch (scaler->screenMatchMode) {
        case engine::ScreenMatchMode::MatchWidthOrHeight:
            // A straight blend from width to height: w 0.5, h 0.75 and a match of 0.5 give 0.625.
            return w + (h - w) * std::clamp(scaler->matchWidthOrHeight, 0.0f, 1.0f);
        case engine::ScreenMatchMode::Expand:
            // These ratios are reference over screen, so the larger one stands for the smaller
            // display scale, which is what Expand needs to fit the whole reference area.
            return std::max(w, h);
        case engine::ScreenMatchMode::Shrink:
            return std::min(w, h);
    }
    return 1;
}

void Utils::ToggleDisplay(engine::UiGroup* group, bool display, bool hard, bool anim, float duration, float delay,
                          std::function<void()> onComplete) {
    if (!group) return;
    const float alpha = display ? 1.0f : 0.0f;
    // Changed at once, ahead of any delay or fade, so a group being hidden stops blocking raycasts
    // while it can still be seen.
    if (hard) group->blocksRaycasts = display;
    if (!anim) {
        group->alpha = alpha;
        return;
    }
    auto tween = engine::Tweens::To(group, &engine::UiGroup::alpha, alpha, duration);
    tween.SetDelay(delay);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

// The four edge setters take insets. OffsetMax is the top right corner, where inward is negative,
// hence the minus here and in SetRight; OffsetMin is the bottom left, where inward is positive.
// Each keeps the other axis as it was.
void Utils::SetTop(engine::UiRect* rect, float top) {
    if (rect) rect->SetOffsetMax({rect->OffsetMax().x, -top});
}
void Utils::SetLeft(engine::UiRect* rect, float left) {
    if (rect) rect->SetOffsetMin({left, rect->OffsetMin().y});
}
void Utils::SetRight(engine::UiRect* rect, float right) {
    if (rect) rect->SetOffsetMax({-right, rect->OffsetMax().y});
}
void Utils::SetBottom(engine::UiRect* rect, float bottom) {
    if (rect) rect->SetOffsetMin({rect->OffsetMin().x, bottom});
}

void Utils::KillTween(const engine::Tween& tween) {
    if (tween.IsActive() && !tween.IsComplete()) tween.Kill(false);
}

engine::Tween Utils::ChangeText(engine::UiText* label, int64_t start, int64_t end, float duration,
                                const std::string& format) {
    // The format is captured by value, because the tween goes on writing after this call has
    // returned.
    auto write = [format](engine::UiText& t, int64_t v) {
        const std::string digits = std::to_string(v);
        if (format.empty()) {
            t.SetText(digits);
            return;
        }
        std::string text = format;
        // Only the first "{0}" is filled in; a format without one is shown as it is.
        if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, digits);
        t.SetText(text);
    };
    // The tween runs a float from 0 to 1 and the number is worked out in whole numbers from it:
    // counting through a float itself would lose digits above 2^24.
    auto progress = std::make_shared<float>(0.0f);
    // The getter and setter share progress through the pointer they both hold, which keeps it
    // alive as long as the tween keeps them.
    auto tween = engine::Tweens::To(
        label, [progress](engine::UiText&) { return *progress; },
        [progress, write, start, end](engine::UiText& t, float p) {
            *progress = p;
            // Subtracting in floating point avoids the int64 overflow that ends far apart, with
            // opposite signs, would cause.
            const long double span = static_cast<long double>(end) - static_cast<long double>(start);
            // The last step writes end itself, so no rounding can miss it. Before that, the
            // fraction is cut towards start: from 10 to 20 at 0.55 gives 15, and from 10 to 0
            // gives 5.
            const int64_t v = p >= 1.0f ? end : start + static_cast<int64_t>(std::trunc(span * p));
            write(t, v);
        },
        1.0f, duration);
    // Unscaled time keeps the number counting while game time is slowed or stopped.
    tween.SetUpdate(engine::TweenUpdate::UnscaledTime);
    return tween;
}

engine::Tween Utils::ChangeImageFill(engine::UiImage* image, float start, float end, float duration) {
    // The tween is given only an end value, so the start has to be on the image before it begins.
    if (image) image->SetFillAmount(start);
    return engine::Tweens::To(image, &engine::UiImage::FillAmount, &engine::UiImage::SetFillAmount, end, duration);
}

engine::Tween Utils::ChangeImageWidth(engine::UiRect* rect, float end, float duration) {
    // Height is read back at each step, so only the width is driven and a height changed meanwhile
    // is kept.
    return engine::Tweens::To(
        rect, [](engine::UiRect& r) { return r.SizeDelta().x; },
        [](engine::UiRect& r, float w) {
            r.SetSizeDelta({w, r.SizeDelta().y});
        },
        end, duration);
}
