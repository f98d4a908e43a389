#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Relay.h"
#include "engine/scene/Component.h"

namespace engine {

struct Skeleton2DAnimation {
    std::string name;
    float duration = 1;

    static void Describe(Fields<Skeleton2DAnimation>& f);
};

// A 2D skeleton's data as the game sees it: its named animations with their durations and its
// skins. Bones and attachments are not modelled.
class Skeleton2DData : public Asset {
public:
    std::vector<Skeleton2DAnimation> animations;
    std::vector<std::string> skins;

    const Skeleton2DAnimation* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

    void OnLoaded() override;
    static void Describe(Fields<Skeleton2DData>& f);
};

// An animation playing on one track of a Skeleton2D.
class Skeleton2DTrack {
public:
    const std::string& Animation() const { return animation_; }
    float Duration() const { return duration_; }
    bool loop = false;
    float timeScale = 1;
    double TrackTime() const { return time_; }
    // True once a play that does not loop has reached its end.
    bool IsComplete() const { return !loop && time_ >= duration_; }
    // Called each time the animation completes (every loop for a looping one).
    std::function<void(Skeleton2DTrack&)> onComplete;

private:
    friend class Skeleton2D;
    std::string animation_;
    float duration_ = 0;
    double time_ = 0;
    int track_ = 0;
    int completions_ = 0;
    uint64_t serial_ = 0;
};

// A 2D skeletal animation stand-in: named animations on tracks with loop, time scale and a
// completion event, a skin by name and a tint. Advanced on game time.
class Skeleton2D : public Component {
public:
    Skeleton2DData* data = nullptr;
    std::string initialSkin;
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1;
    Color color = Color::White();

    // Sets the skin; false (and unchanged) when the data has no skin of that name.
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return skin_; }
    // Puts bones and slots back to the setup pose (nothing to do without a pose model).
    void SetToSetupPose() {}

    // Plays an animation on a track from its start, replacing what played there; null when the
    // data has no animation of that name.
    Skeleton2DTrack* SetAnimation(int track, std::string_view name, bool loop);
    Skeleton2DTrack* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Raised whenever an animation on any track completes.
    Relay<Skeleton2DTrack&> complete;

    void Update(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Skeleton2D>& f);

private:
    std::string skin_;
    std::vector<std::unique_ptr<Skeleton2DTrack>> tracks_;
    uint64_t serials_ = 0;
    bool initialized_ = false;
};

}  // namespace engine
