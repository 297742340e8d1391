#pragma once
// A linked GLSL program. Sources are written once in the common subset of GLSL 330 core and GLSL ES 300;
// Compile prepends the #version line (and default precision on GLES) of the current context.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Shader {
public:
    /// Compiles and links; on failure returns nullptr and sets error to the stage, shader name and GL log.
    static std::unique_ptr<Shader> Compile(std::string_view name, std::string_view vertexSource,
                                           std::string_view fragmentSource, std::string* error);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Binds the program (through GlState, so a repeated bind is free).
    void Use() const;
    /// Uniform location by name, cached; -1 when the uniform is absent or optimised away.
    GLint Location(const char* uniform) const;
    /// The GL program name.
    GLuint program() const { return program_; }
    /// The name given at compilation, for diagnostics.
    const std::string& name() const { return name_; }

    /// The line(s) put in front of every source for the current context.
    static std::string_view Preamble();

private:
    Shader(std::string name, GLuint program);

    std::string name_;
    GLuint program_ = 0;
    /// The context's device generation at creation (0 while a device is being created).
    std::uint64_t generation_ = 0;
    mutable std::unordered_map<std::string, GLint> locations_;
};

} // namespace engine
