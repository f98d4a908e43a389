#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class UiGroup;
class UiImage;
class UiRect;
class UiScaler;
class UiScrollView;
class UiText;
}  // namespace engine

// The maker's static toolbox: time and number texts, small geometry and collection helpers.
class Utils {
public:
    // ---- Time texts ----
    // "" at or below 0; "59s"; "01m 00s"; "1h 00m" (whole hours, days counted as 24 hours).
    static std::string ToTimeFormat(int64_t seconds);
    // "" below 0; "00:00" to "59:59"; then "H:MM:SS" with whole hours.
    static std::string ToTimeFormatCompact(int64_t seconds);

    // ---- Number texts ----
    // Grouped thousands, no decimals, in the device culture: the game's money and star text.
    static std::string ToFormatString(int64_t value);
    // Rounded half away from zero; values past the range of a 64-bit integer show its limit, NaN "0".
    static std::string ToFormatString(double value);
    static std::string ToQuantityString(int64_t value) { return "x" + ToFormatString(value); }
    static std::string ToQuantityString(double value) { return "x" + ToFormatString(value); }
    // The decimal text left-padded with "0" to `digits` characters.
    static std::string ToCountFormat(int value, int digits);
    // Exactly `decimals` decimals, as en-US writes them.
    static std::string GetFixedString(float value, int decimals);
    static std::string GetRomanNumeralsForShipTier(int value);

    // ---- Calendar ----
    // True when `second` lies on an earlier local calendar day than `first`. Whole dates are
    // compared, so a stored day after today (a clock set back) is never "earlier".
    static bool CompareDayDateTime(const engine::DateTime& first, const engine::DateTime& second);
    // The next moment on `day` at `timeOfDay` (a later day when `from` is on it at or past that time).
    // Near the end of the calendar, where no such day is left, the calendar's last moment (and
    // for GetPrevDay near its start, its first).
    static engine::DateTime GetNextDay(const engine::DateTime& from, engine::DayOfWeek day,
                                       std::chrono::seconds timeOfDay);
    static engine::DateTime GetPrevDay(const engine::DateTime& from, engine::DayOfWeek day,
                                       std::chrono::seconds timeOfDay);
    // Midnight of the most recent `day` (today when today is that day).
    static engine::DateTime GetDateTimeOfDayWeek(const engine::DateTime& now, engine::DayOfWeek day);
    // Whole days from `start` to now (UTC), never below 0.
    static int GetDaysFromStart(const engine::DateTime& start);
    static engine::DateTime GetStartDateTime(const engine::DateTime& end, int durationDays);
    // "week_year" with the ISO week number and the ISO week-based year (so 2024-12-30 is
    // "1_2025", not "1_2024").
    static std::string GetWeekTimeID(const engine::DateTime& d);

    // ---- Geometry and layers ----
    static engine::Vec3 GetPositionXZ(const engine::Vec3& v, float y) { return {v.x, y, v.z}; }
    static engine::Vec2 Vector3To2(const engine::Vec3& v) { return {v.x, v.y}; }
    static engine::Vec3 ScaleVector(const engine::Vec3& a, const engine::Vec3& b) { return a * b; }
    // Each component rounded to `decimalPlaces` decimals, halves to even.
    static engine::Vec3 Round(const engine::Vec3& v, int decimalPlaces);
    static engine::Vec2 Round(const engine::Vec2& v, int decimalPlaces);
    static void FlipVector3(std::vector<engine::Vec3>& vectors, int flipX, int flipY);
    static bool CheckLayerInLayerMask(uint32_t mask, int layer);
    static void SetLayerRecursively(engine::SceneObject* obj, int layer);
    // True when two boxes of the given sizes centred on the positions overlap (touching counts).
    static bool IsCollider(const engine::Vec2& posA, const engine::Vec2& sizeA, const engine::Vec2& posB,
                           const engine::Vec2& sizeB);

    // ---- UI ----
    // True when a UI element (not on the "Ignore Raycast" layer) is under the pointer.
    static bool HasElementAtMousePos();
    // Scrolls so `child` comes to the viewport origin, at once (duration <= 0) or by a tween.
    static void SnapTo(engine::UiScrollView* scroller, engine::UiRect* child, float duration, float delay,
                       std::function<void()> onComplete = {});
    // Scrolls a vertical list so row `index` comes to the top, clamped to the end of the list.
    static void SnapToItemAtIndex(engine::UiRect* content, int index, float itemHeight, float paddingTop, float spacing,
                                  float viewportHeight, float time, float delay, bool instant);
    // Reference units per screen pixel under the scaler's match mode, against the root scaler's
    // reference resolution.
    static float GetCanvasScaleFactor(const engine::UiScaler* scaler);
    // Shows or hides a group: alpha 1 or 0, faded when `anim` (then onComplete), and with `hard` its
    // raycast blocking follows at once.
    static void ToggleDisplay(engine::UiGroup* group, bool display, bool hard = true, bool anim = false,
                              float duration = 0.3f, float delay = 0, std::function<void()> onComplete = {});
    static void SetTop(engine::UiRect* rect, float top);
    static void SetLeft(engine::UiRect* rect, float left);
    static void SetRight(engine::UiRect* rect, float right);
    static void SetBottom(engine::UiRect* rect, float bottom);
    // Kills a running tween without completing it.
    static void KillTween(const engine::Tween& tween);
    // Counts a label from start to end (unscaled), writing the whole part, or into `format` ("{0}").
    static engine::Tween ChangeText(engine::UiText* label, int64_t start, int64_t end, float duration,
                                    const std::string& format = "");
    static engine::Tween ChangeImageFill(engine::UiImage* image, float start, float end, float duration);
    static engine::Tween ChangeImageWidth(engine::UiRect* rect, float end, float duration);

    // ---- Navigation and physics ----
    // Up to `tryTime` random points within `radius` around `center` (same height), each sampled on the
    // nav mesh within 2; the first hit is returned. False and the zero vector when none is found.
    static bool GetRandomPointOnNavMesh(const engine::Vec3& center, float radius, engine::Vec3& result, int tryTime);
    using ConeHit = engine::ConeHit;
    // engine::Physics::OverlapCone.
    static std::vector<ConeHit> OverlapCone(const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                                            float coneAngle, uint32_t mask,
                                            engine::QueryTriggers triggers = engine::QueryTriggers::UseGlobal);

    // ---- Objects ----
    // Destroys every child, last first, at the end of the frame (or at once).
    static void DestroyChildren(engine::SceneObject* parent);
    static void DestroyChildrenImmediate(engine::SceneObject* parent);

    // ---- Text and flags ----
    static std::string StringReplaceAt(const std::string& text, int index, char c);
    static bool CheckArrayHasString(const std::vector<std::string>& array, const std::string& s);
    static int RaiseFlag(int value, int index) { return value | (1 << Bit32(index)); }
    static int DownFlag(int value, int index) { return value & ~(1 << Bit32(index)); }
    static bool CheckFlag(int value, int index) { return (value & (1 << Bit32(index))) != 0; }
    static int64_t RaiseFlagLong(int64_t value, int index) { return value | (int64_t{1} << Bit64(index)); }
    static int64_t DownFlagLong(int64_t value, int index) { return value & ~(int64_t{1} << Bit64(index)); }
    static bool CheckFlagLong(int64_t value, int index) { return (value & (int64_t{1} << Bit64(index))) != 0; }

    // ---- Random ----
    static float GetRandomPercent() { return engine::Random::Global().Range(0.0f, 100.0f); }

    // ---- Names ----
    // Player-like names for the leaderboard, as the configuration's name list holds them.
    struct NamesList {
        std::vector<std::string> names;
    };
    // The configuration's name list, parsed on the first access that finds it and kept for the
    // run; null while there is none. A list that does not parse is broken content.
    static const NamesList* CurrentNamesList();
    // names[rank % count], so a rank always shows the same name; empty text without names.
    static std::string GetNameByRank(int rank);
    // A uniformly drawn name; empty text without names.
    static std::string GetRandomName();
    // `count` names drawn without replacement, in draw order; nothing, with an error in the log,
    // when the list holds fewer.
    static std::optional<std::vector<std::string>> GetRandomNames(int count);

    // ---- Curves ----
    // Makes every segment a straight line: each key's tangents are the slopes to its neighbours.
    static void SetCurveLinear(engine::Curve& curve);

    // ---- Routines ----
    // Ends once the condition has held on consecutive frames for more than `delay` seconds.
    static engine::Routine WaitFor(std::function<bool()> condition, float delay);

    // ---- Collections ----
    template <class C>
    static bool CheckIsNullOrEmpty(const C* collection) {
        return !collection || collection->empty();
    }
    template <class T>
    static bool CheckHaveItemNull(const std::vector<T*>* list) {
        return list && std::find(list->begin(), list->end(), nullptr) != list->end();
    }
    template <class K, class V>
    static bool CheckHaveItemNull(const std::map<K, V*>* map) {
        if (!map) return false;
        return std::any_of(map->begin(), map->end(), [](const auto& kv) { return kv.second == nullptr; });
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static bool Compare(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }
    // The last element, or the default for an absent or empty list.
    template <class T>
    static T GetLast(const std::vector<T>* list) {
        return list && !list->empty() ? list->back() : T{};
    }
    template <class C>
    static int GetMaxElementCount(const C& source, int count) {
        return std::min(static_cast<int>(source.size()), count);
    }
    // A uniformly drawn element; the default when absent or empty.
    template <class T>
    static T GetRandom(const std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        return (*list)[engine::Random::Global().Range(0, static_cast<int>(list->size()))];
    }
    template <class K, class V>
    static std::optional<std::pair<K, V>> GetRandom(const std::map<K, V>* map) {
        if (!map || map->empty()) return std::nullopt;
        auto it = map->begin();
        std::advance(it, engine::Random::Global().Range(0, static_cast<int>(map->size())));
        return *it;
    }
    // Shuffles in place: while n > 1, draw k in [0, n), decrease n, swap k and n.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, engine::Random* random = nullptr) {
        engine::Random& rng = random ? *random : engine::Random::Global();
        size_t n = list.size();
        while (n > 1) {
            const size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
        return list;
    }
    // Shuffles the caller's list in place and returns its first `count` elements.
    template <class T>
    static std::vector<T> PickRandom(std::vector<T>& list, int count, engine::Random* random = nullptr) {
        Shuffle(list, random);
        const size_t take = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(take));
    }
    template <class T>
    static T PickRandom(std::vector<T>& list, engine::Random* random = nullptr) {
        auto picked = PickRandom(list, 1, random);
        return picked.empty() ? T{} : picked.front();
    }
    // Adds the item unless present; true when it was added.
    template <class T>
    static bool TryAdd(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }

private:
    static inline std::optional<NamesList> _namesList;
    // The runtime the cached list was parsed in; a new runtime parses its own content again.
    static inline uint64_t _namesListRun = 0;

    static int Bit32(int index) { return ((index % 32) + 32) % 32; }
    static int Bit64(int index) { return ((index % 64) + 64) % 64; }
};
