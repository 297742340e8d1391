#pragma once
// PrefabError: a problem found in a prefab file, at a line. The loader adds the file name when it reports it.
#include <stdexcept>
#include <string>

namespace engine {

class PrefabError : public std::runtime_error {
public:
    /// line is 1-based; 0 when the problem has no place in the text.
    PrefabError(int line, const std::string& problem) : std::runtime_error(problem), line_(line) {}

    /// The 1-based line, or 0.
    int line() const { return line_; }
    /// The problem without a place ("field 'speed' of Mover expects a number").
    std::string problem() const { return what(); }

private:
    int line_;
};

} // namespace engine
