/*
 * Turns a vertex and a fragment source into a linked GL program and owns that program until
 * destruction. Each source is compiled as its own stage behind the preamble of the current
 * context, then both are linked; a failure at any step deletes the objects made so far and yields
 * null. The finished object remembers the device generation it was built under, which decides
 * whether its destructor may still call GL. Uniform locations are queried on first use and kept
 * for the program's lifetime.
 */
#include "engine/render/Shader.h"

#include "engine/render/GlState.h"
#include "engine/render/RenderDevice.h"

#include <fmt/format.h>

#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length includes the terminating zero and is 0 when there is no log. One zeroed byte is
    // the minimum, so the string built below is terminated even if GL writes nothing.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return std::string(log.data());
}

GLuint CompileStage(GLenum stage, std::string_view source, std::string_view name, std::string* error) {
    // GLSL wants #version ahead of everything but blanks and comments, so the preamble goes first
    // and a source must not bring its own. GL copies the text in glShaderSource, so this local may
    // die on return.
    const std::string full = std::string(Shader::Preamble()) + std::string(source);
    const char* text = full.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error != nullptr) {
            *error = fmt::format("shader '{}': {} stage does not compile: {}", name,
                                 stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::string_view Shader::Preamble() {
    if (GlState::IsDesktopGl()) {
        return "#version 330 core\n";
    }
    return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
}

std::unique_ptr<Shader> Shader::Compile(std::string_view name, std::string_view vertexSource,
                                        std::string_view fragmentSource, std::string* error) {
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, name, error);
    if (vertex == 0) {
        return nullptr;
    }
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program. Doing this
    // before the status check covers the success and the failure path alike.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error != nullptr) {
            *error = fmt::format("shader '{}' does not link: {}", name, InfoLog(program, true));
        }
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<Shader>(new Shader(std::string(name), program));
}

Shader::Shader(std::string name, GLuint program)
    : name_(std::move(name)), program_(program),
      generation_(RenderDevice::Current() != nullptr ? RenderDevice::Current()->generation() : 0) {}

Shader::~Shader() {
    // A program of a context that is gone was freed with it.
    if (program_ != 0 && RenderDevice::IsCurrentGeneration(generation_)) {
        glDeleteProgram(program_);
    }
}

void Shader::Use() const {
    GlState::UseProgram(program_);
}

GLint Shader::Location(const char* uniform) const {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) {
        return it->second;
    }
    // A result of -1 is cached as well, so an absent uniform costs one query; glUniform calls
    // silently ignore that location.
    GLint location = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

} // namespace engine
