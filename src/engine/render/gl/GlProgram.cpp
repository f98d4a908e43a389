/*
 * Compiles and links GLSL programs and sets their uniforms by name. Build compiles both stages and
 * takes over the new program only after a successful link. Set goes through Location, which
 * remembers what the driver answered for a name. The glUniform calls write to the program in use,
 * so Use must come before Set.
 */
#include "engine/render/gl/GlProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine {

namespace {

// The driver's log of a shader or program, read with the matching pair of calls.
template <class GetIv, class GetLog>
std::string InfoLog(GLuint id, GetIv getIv, GetLog getLog) {
    GLint length = 0;
    getIv(id, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null. At least one byte is kept, so an absent log
    // reads as an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    getLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

unsigned CompileStage(GLenum stage, std::initializer_list<const char*> parts, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // With null for the lengths, GL reads each part up to its terminating null.
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.begin(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, std::initializer_list<const char*> vertexParts,
                      std::initializer_list<const char*> fragmentParts, std::string& error) {
    const unsigned vs = CompileStage(GL_VERTEX_SHADER, vertexParts, error);
    if (!vs) {
        error = std::string(name) + " " + error;
        return false;
    }
    const unsigned fs = CompileStage(GL_FRAGMENT_SHADER, fragmentParts, error);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " " + error;
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion and goes with the program, so both can
    // be released here whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = std::string(name) + " link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return false;
    }
    // The old program is dropped only now, so a failed rebuild leaves the previous one usable.
    if (id_) glDeleteProgram(id_);
    id_ = program;
    // Locations belong to one linked program; kept ones could point at other uniforms in the new
    // one.
    locations_.clear();
    return true;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(const char* uniform) {
    auto it = locations_.find(std::string_view(uniform));
    // An answer of -1 is stored too, so a uniform the program lacks is asked for once.
    if (it == locations_.end()) it = locations_.emplace(uniform, glGetUniformLocation(id_, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const Vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const Vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const Vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const Mat4& value) {
    // GL_FALSE because glm already stores matrices column by column, as GL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::SetArray(const char* uniform, const Vec4* values, int count) {
    // The guard keeps values[0] from being touched when there are no values.
    if (count > 0) glUniform4fv(Location(uniform), count, glm::value_ptr(values[0]));
}

}  // namespace engine
