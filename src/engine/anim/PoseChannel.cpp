/*
 * Looks up a channel's value at a time by finding the two keys around it and blending them, or
 * holding the earlier one for stepped channels.
 */
#include "engine/anim/PoseChannel.h"

#include <algorithm>

namespace engine {

Vec4 PoseChannel::Sample(float time) const {
    if (values.empty()) return Vec4(0, 0, 0, 1);
    if (times.size() < 2 || time <= times.front()) return values.front();
    if (time >= times.back()) return values[std::min(values.size(), times.size()) - 1];
    // Finds the first key later than the time: with keys at 0, 1 and 2, time 1.5 gives b = 2, a =
    // 1 and t = 0.5.
    const auto it = std::upper_bound(times.begin(), times.end(), time);
    const size_t b = static_cast<size_t>(it - times.begin());
    const size_t a = b - 1;
    if (step || b >= values.size()) return values[a];
    const float span = times[b] - times[a];
    const float t = span > 0 ? (time - times[a]) / span : 0;
    if (property == PoseProperty::Rotation) {
        const Quat qa(values[a].w, values[a].x, values[a].y, values[a].z);
        const Quat qb(values[b].w, values[b].x, values[b].y, values[b].z);
        const Quat q = glm::slerp(qa, qb, t);
        return {q.x, q.y, q.z, q.w};
    }
    return glm::mix(values[a], values[b], t);
}

}  // namespace engine
