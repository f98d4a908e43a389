/*
 * Matches JSON keys to a type's registered fields and holds the codecs that turn JSON into basic
 * values and back. ReadFields finds the field for each key and calls its read function, while path
 * guards record the place so that an error can name it. The codecs check the JSON type before they
 * convert, and each Write produces a form that its Read accepts.
 */
#include "engine/content/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

void Asset::Describe(Fields<Asset>&) {}

void ReadFields(const TypeInfo& info, void* self, const Json& value, LoadContext& ctx,
                std::initializer_list<std::string_view> skip) {
    if (!value.is_object()) ctx.Fail("expected an object");
    // The loop goes over the keys present in the JSON, so members that are not mentioned keep
    // their current values. An error part way leaves the fields read before it already changed.
    for (const auto& [key, v] : value.items()) {
        // Skipped keys are those the caller handles itself; without this they would be reported as
        // unknown fields.
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        PathGuard g(ctx, key);
        const FieldInfo* field = info.FindField(key);
        if (!field) ctx.Fail("unknown field '" + key + "' on " + info.name);
        field->read(self, v, ctx);
    }
}

namespace detail {
const char* JsonTypeName(const Json& v) { return v.type_name(); }

void ExpectType(const Json& v, bool ok, const char* wanted, LoadContext& ctx) {
    if (!ok) ctx.Fail(std::string("expected ") + wanted + ", found " + v.type_name());
}

std::string OutOfRange(const Json& v, double min, double max) {
    const auto text = [](double d) {
        char buffer[32];
        // The %g format keeps the limits short, with six significant digits: 255 prints as "255"
        // and 16777216 as "1.67772e+07".
        std::snprintf(buffer, sizeof buffer, "%g", d);
        return std::string(buffer);
    };
    return "the number " + v.dump() + " is out of range (from " + text(min) + " to " + text(max) + ")";
}
}  // namespace detail

void FieldCodec<bool>::Read(const Json& v, bool& out, LoadContext& ctx) {
    detail::ExpectType(v, v.is_boolean(), "true or false", ctx);
    out = v.get<bool>();
}
Json FieldCodec<bool>::Write(bool v, SaveContext&) { return Json(v); }

void FieldCodec<std::string>::Read(const Json& v, std::string& out, LoadContext& ctx) {
    detail::ExpectType(v, v.is_string(), "a string", ctx);
    out = v.get<std::string>();
}
Json FieldCodec<std::string>::Write(const std::string& v, SaveContext&) { return Json(v); }

namespace {
// Fills up to N floats that lie next to each other in memory, which is why callers pass the
// address of x. With a smaller minCount, the elements not given keep what the caller put there.
template <int N>
void ReadFloats(const Json& v, float* out, LoadContext& ctx, int minCount = N) {
    if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > N) {
        ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
    }
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) ctx.Fail("expected an array of numbers");
        const double d = v[i].get<double>();
        // The value is checked as a double, since 1e39 is valid JSON but does not fit in a float.
        // Writing the test as a negated <= also rejects NaN, for which every comparison is false.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            PathGuard g(ctx, i);
            ctx.Fail("the number " + v[i].dump() + " is too large for this field");
        }
        out[i] = static_cast<float>(d);
    }
}
}  // namespace

void FieldCodec<Vec2>::Read(const Json& v, Vec2& out, LoadContext& ctx) { ReadFloats<2>(v, &out.x, ctx); }
Json FieldCodec<Vec2>::Write(const Vec2& v, SaveContext&) { return Json::array({v.x, v.y}); }
void FieldCodec<Vec3>::Read(const Json& v, Vec3& out, LoadContext& ctx) { ReadFloats<3>(v, &out.x, ctx); }
Json FieldCodec<Vec3>::Write(const Vec3& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
void FieldCodec<Vec4>::Read(const Json& v, Vec4& out, LoadContext& ctx) { ReadFloats<4>(v, &out.x, ctx); }
Json FieldCodec<Vec4>::Write(const Vec4& v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }

void FieldCodec<Quat>::Read(const Json& v, Quat& out, LoadContext& ctx) {
    // Two forms are accepted: an object with "quat" holds the four components, and a plain array
    // of three holds Euler angles.
    if (v.is_object() && v.contains("quat")) {
        float q[4];
        ReadFloats<4>(v["quat"], q, ctx);
        // The JSON order is x, y, z, w, but the constructor takes w first. [0, 0, 0, 1] gives the
        // identity rotation.
        out = glm::normalize(Quat(q[3], q[0], q[1], q[2]));
        return;
    }
    Vec3 e;
    ReadFloats<3>(v, &e.x, ctx);
    out = EulerToQuat(e);
}
// Writes the components themselves, so a copy through JSON needs no conversion to Euler angles and
// back.
Json FieldCodec<Quat>::Write(const Quat& v, SaveContext&) { return Json{{"quat", Json::array({v.x, v.y, v.z, v.w})}}; }

void FieldCodec<Color>::Read(const Json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.Fail("expected a colour like #RRGGBB");
        auto byte = [&](size_t i) {
            try {
                return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f;
            } catch (...) {
                ctx.Fail("bad colour '" + s + "'");
            }
        };
        // Each pair of hex digits starts after the '#', at 1, 3, 5 and 7. "#FF8000" gives 1, 128 /
        // 255 (about 0.502) and 0, with alpha 1 because the last pair is absent.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    // The array form needs at least three numbers; alpha stays 1 when the fourth is left out.
    float c[4] = {1, 1, 1, 1};
    ReadFloats<4>(v, c, ctx, 3);
    out = {c[0], c[1], c[2], c[3]};
}
Json FieldCodec<Color>::Write(const Color& v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }

}  // namespace engine
