#pragma once
// PhysicsLevelLook: the scene's palette. The levels' own shapes set their colours in their templates, from
// the same family: a pale sky, deep ink for walls and text, warm items and green goals.
#include <glm/vec4.hpp>

namespace physicslevels {

class PhysicsLevelLook {
public:
    static glm::vec4 Sky() { return Hex(0xDDF1F7); }
    static glm::vec4 Panel() { return Hex(0xFFFFFF, 0.92f); }
    static glm::vec4 Ink() { return Hex(0x2E3558); }
    static glm::vec4 InkSoft() { return Hex(0x6B7396); }
    static glm::vec4 Accent() { return Hex(0xFF8A3D); }
    static glm::vec4 OnAccent() { return Hex(0xFFFFFF); }
    static glm::vec4 Dim() { return Hex(0x1D2140, 0.45f); }
    static glm::vec4 Card() { return Hex(0xFFFFFF); }
    static glm::vec4 Star() { return Hex(0xFFC83D); }
    static glm::vec4 HandSkin() { return Hex(0xFFD9B8); }
    static glm::vec4 HandNail() { return Hex(0xFFF1E4); }
    static glm::vec4 HandCuff() { return Hex(0x5B8DEF); }
    static glm::vec4 HandRing() { return Hex(0xFFFFFF, 0.9f); }

    /// A colour from 0xRRGGBB and an alpha.
    static glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
};

} // namespace physicslevels
