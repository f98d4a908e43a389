/*
 * Plays named animations on numbered tracks by moving clocks and counting completions, without
 * posing anything. The data asset checks durations on load and answers lookups by name; a
 * component copies what it needs from there into a track entry. Enabling registers the component
 * with AnimationSystem, and Update then moves each track and afterwards reports completions.
 * Serial numbers tie a report to the play that earned it, because handlers can change the tracks
 * meanwhile.
 */
#include "engine/anim/Skeleton2D.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/Fields.h"

namespace engine {

namespace {
// Seconds of tolerance for summed frame times that land just short of the end: 0.999995 counts as
// reaching a duration of 1.
constexpr double kSlack = 1e-5;
constexpr int kMaxTracks = 8;
}  // namespace

void Skeleton2DAnimation::Describe(Fields<Skeleton2DAnimation>& f) {
    f("name", &Skeleton2DAnimation::name)("duration", &Skeleton2DAnimation::duration);
}

void Skeleton2DData::Describe(Fields<Skeleton2DData>& f) {
    f.Inherit<Asset>();
    f("animations", &Skeleton2DData::animations)("skins", &Skeleton2DData::skins);
}

void Skeleton2DData::OnLoaded() {
    for (size_t i = 0; i < animations.size(); ++i) {
        // Written as a negation so that NaN is refused too; Update divides by this duration.
        if (!(animations[i].duration > 0)) {
            throw ContentError(path + ": /animations/" + std::to_string(i) + "/duration: must be above 0");
        }
    }
}

const Skeleton2DAnimation* Skeleton2DData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

bool Skeleton2DData::HasSkin(std::string_view name) const {
    for (const auto& s : skins) {
        if (s == name) return true;
    }
    return false;
}

void Skeleton2D::Describe(Fields<Skeleton2D>& f) {
    f("data", &Skeleton2D::data)("initialSkin", &Skeleton2D::initialSkin);
    f("startingAnimation", &Skeleton2D::startingAnimation)("startingLoop", &Skeleton2D::startingLoop);
    f("timeScale", &Skeleton2D::timeScale)("color", &Skeleton2D::color);
}

bool Skeleton2D::SetSkin(std::string_view name) {
    if (!data || !data->HasSkin(name)) return false;
    skin_ = std::string(name);
    return true;
}

Skeleton2DTrack* Skeleton2D::SetAnimation(int track, std::string_view name, bool loop) {
    if (!data || track < 0 || track >= kMaxTracks) return nullptr;
    const Skeleton2DAnimation* anim = data->FindAnimation(name);
    if (!anim) return nullptr;
    // Grows only as far as needed, so setting track 2 first leaves tracks 0 and 1 null. Readers of
    // tracks_ must allow for null entries.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    auto entry = std::make_unique<Skeleton2DTrack>();
    entry->animation_ = anim->name;
    entry->duration_ = anim->duration;
    entry->loop = loop;
    entry->track_ = track;
    // A fresh serial for each play lets Update tell a replacement from the play it replaced on the
    // same track.
    entry->serial_ = ++serials_;
    tracks_[track] = std::move(entry);
    // The component owns the entry; the pointer holds until this track is replaced or cleared.
    return tracks_[track].get();
}

Skeleton2DTrack* Skeleton2D::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].get();
}

void Skeleton2D::ClearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[track].reset();
}

void Skeleton2D::ClearTracks() { tracks_.clear(); }

void Skeleton2D::Update(float dt) {
    // Completions are sent after every track moved; a handler may replace or clear tracks.
    struct Done {
        int track;
        uint64_t serial;
    };
    std::vector<Done> completed;
    for (auto& t : tracks_) {
        if (!t) continue;
        t->time_ += static_cast<double>(dt) * timeScale * t->timeScale;
        // Total completions since the start, not new ones. A loop of 0.5 s at time 1.2 gives 2; if
        // completions_ is 1, one more is queued.
        const int done = t->loop ? static_cast<int>(std::floor((t->time_ + kSlack) / t->duration_))
                                 : (t->time_ + kSlack >= t->duration_ ? 1 : 0);
        for (; t->completions_ < done; ++t->completions_) completed.push_back({t->track_, t->serial_});
        if (!t->loop && done) t->time_ = std::min<double>(t->time_, t->duration_);
    }
    // A handler may destroy this component, so live() tests this reference before it touches
    // tracks_.
    Ref<Skeleton2D> self(this);
    const auto live = [&](const Done& d) -> Skeleton2DTrack* {
        Skeleton2DTrack* t = self ? GetCurrent(d.track) : nullptr;
        return (t && t->serial_ == d.serial) ? t : nullptr;
    };
    for (const Done& d : completed) {
        Skeleton2DTrack* entry = live(d);
        if (entry && entry->onComplete) {
            // Copied because the handler may replace its own track, which would destroy the stored
            // function while it runs.
            const auto callback = entry->onComplete;
            callback(*entry);
        }
        // Looked up again, since the callback may have ended this play.
        if ((entry = live(d))) complete.Invoke(*entry);
    }
}

void Skeleton2D::OnEnable() {
    // Only the first enable applies the starting values; later ones keep the current skin and
    // tracks.
    if (!initialized_) {
        initialized_ = true;
        if (!initialSkin.empty()) SetSkin(initialSkin);
        if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
    }
    AnimationSystem::Get().skeletons.Add(this);
}

void Skeleton2D::OnDisable() {
    if (auto* sys = AnimationSystem::Find()) sys->skeletons.Remove(this);
}

ENGINE_REGISTER(Skeleton2D);
ENGINE_REGISTER(Skeleton2DData);

}  // namespace engine
