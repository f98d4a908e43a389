#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

// A linked GLSL program with its uniform locations looked up once by name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles each stage from its parts joined in order, and links; false with the driver's log in
    // `error`.
    bool Build(const char* name, std::initializer_list<const char*> vertexParts,
               std::initializer_list<const char*> fragmentParts, std::string& error);
    // Forgets the program without deleting it (its context is already gone).
    void Abandon() { id_ = 0; }
    bool Valid() const { return id_ != 0; }
    void Use() const;

    // -1 when the program has no such (active) uniform; setting it is then a no-op.
    int Location(const char* uniform);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, const Mat4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void SetArray(const char* uniform, const Vec4* values, int count);

private:
    unsigned id_ = 0;
    // Looked up by the caller's name without making a string of it: uniforms are set per draw.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine
