// FurnitureMeshes' sections: the designs (one function per kind, sized from the piece's width w, height h
// and depth d), the mesh builder, the shared-mesh cache.
#include "bottle/FurnitureMeshes.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace bottle {

namespace {

using Slot = EFurnitureSlot;
using glm::vec3;

// ---- designs -------------------------------------------------------------------------------------------

/// Collects the parts and solids of one design.
struct Designer {
    // Parts are what gets meshed, solids are plain boxes for contact. The two lists are filled
    // separately and need not match: a piece may draw legs that nothing can hit.
    FurnitureDesign design;

    void Box(vec3 centre, vec3 size, Slot slot) {
        // The last three values only fill the prism fields; AddBox reads just the centre and the
        // size.
        design.parts.push_back({FurniturePart::Shape::Box, centre, size, slot, 'y', 4, 1.0f});
    }
    // The size is the full extent on the final axes, whichever axis the prism lies on. The taper
    // scales the end on the positive side of that axis: 1 is straight, 0.62 narrows it, 1.25
    // widens it.
    void Prism(vec3 centre, vec3 size, Slot slot, char axis = 'y', int segments = 8, float taper = 1.0f) {
        design.parts.push_back({FurniturePart::Shape::Prism, centre, size, slot, axis, segments, taper});
    }
    void Solid(vec3 centre, vec3 size) { design.solids.push_back({centre, size}); }
    /// A solid box from the floor (or `bottom`) up to `top` over the piece's width and depth.
    void SolidSpan(float bottom, float top, float w, float d, float x = 0.0f) {
        // The two levels give centre and height: 0.06 to 0.65 becomes centre 0.355 and height
        // 0.59.
        Solid({x, (bottom + top) * 0.5f, 0.0f}, {w, top - bottom, d});
    }
    /// Four legs under a top at height `top`, inset from the corners.
    void Legs(float w, float d, float top, float thick, float inset, Slot slot) {
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sz : {-1.0f, 1.0f}) {
                // Legs run from the floor to `top`, and the inset is measured to their centre
                // lines. A table 2 wide with inset 0.14 has them at x ±0.86; 0.09 thick, they end
                // at 0.905, inside the edge at 1.
                Box({sx * (w * 0.5f - inset), top * 0.5f, sz * (d * 0.5f - inset)}, {thick, top, thick},
                    slot);
            }
        }
    }
};

// Only the top is solid, so there is free space below it for the bottle. At height 1 the top spans
// 0.9 to 1 and the accent frame 0.82 to 0.9, touching without overlap.
void Table(Designer& o, vec3 s) {
    const float top = 0.1f;
    o.Box({0, s.y - top * 0.5f, 0}, {s.x, top, s.z}, Slot::Main);
    o.Box({0, s.y - top - 0.04f, 0}, {s.x - 0.2f, 0.08f, s.z - 0.2f}, Slot::Accent);
    o.Legs(s.x, s.z, s.y - top, 0.09f, 0.14f, Slot::Accent);
    o.Solid({0, s.y - top * 0.5f, 0}, {s.x, top, s.z});
}

void Stool(Designer& o, vec3 s) {
    const float seat = 0.12f;
    o.Prism({0, s.y - seat * 0.5f, 0}, {s.x, seat, s.z}, Slot::Main, 'y', 10);
    o.Prism({0, (s.y - seat) * 0.5f, 0}, {0.14f, s.y - seat, 0.14f}, Slot::Accent, 'y', 6);
    o.Prism({0, 0.03f, 0}, {s.x * 0.7f, 0.06f, s.z * 0.7f}, Slot::Accent, 'y', 10);
    // The solid is the box around the round seat; the stem and the foot disc are only drawn.
    o.Solid({0, s.y - seat * 0.5f, 0}, {s.x, seat, s.z});
}

void Chair(Designer& o, vec3 s) {
    // The back stands on the wall side, out of the bottle's path.
    const float seatTop = s.y * 0.5f;
    const float seat = 0.1f;
    o.Box({0, seatTop - seat * 0.5f, 0}, {s.x, seat, s.z}, Slot::Main);
    o.Legs(s.x, s.z, seatTop - seat, 0.07f, 0.08f, Slot::Accent);
    // The panel starts 0.1 above the seat and ends level with the posts: at height 1.7 the seat is
    // at 0.85 and the panel spans 0.95 to 1.7.
    o.Box({0, (seatTop + s.y) * 0.5f + 0.05f, s.z * 0.5f - 0.04f}, {s.x, s.y - seatTop - 0.1f, 0.08f},
          Slot::Main);
    o.Box({-s.x * 0.5f + 0.04f, (seatTop + s.y) * 0.5f, s.z * 0.5f - 0.04f}, {0.07f, s.y - seatTop, 0.08f},
          Slot::Accent);
    o.Box({s.x * 0.5f - 0.04f, (seatTop + s.y) * 0.5f, s.z * 0.5f - 0.04f}, {0.07f, s.y - seatTop, 0.08f},
          Slot::Accent);
    o.Solid({0, seatTop - seat * 0.5f, 0}, {s.x, seat, s.z});
    // The back is a solid of its own that also closes the gap under the panel. It is only 0.08
    // deep, which leaves the rest of the seat free to land on.
    o.Solid({0, (seatTop + s.y) * 0.5f, s.z * 0.5f - 0.04f}, {s.x, s.y - seatTop, 0.08f});
}

void Sofa(Designer& o, vec3 s) {
    const float base = s.y * 0.32f;
    const float seatTop = s.y * 0.5f;
    // The cap keeps arms slim on a wide sofa: width 2.6 gives 0.28, while width 1.2 gives 0.18 and
    // so leaves room for the seat.
    const float arm = std::min(0.28f, s.x * 0.15f);
    const float armTop = s.y * 0.68f;
    o.Box({0, base * 0.5f + 0.06f, 0}, {s.x, base, s.z}, Slot::Main);
    // The cushion fills the space from the top of the base to seatTop: at height 1.3 that is 0.476
    // to 0.65.
    o.Box({0, (base + 0.06f + seatTop) * 0.5f, -0.05f},
          {s.x - 2 * arm - 0.04f, seatTop - base - 0.06f, s.z - 0.2f}, Slot::Accent);
    o.Box({0, (seatTop + s.y) * 0.5f, s.z * 0.5f - 0.14f}, {s.x - 2 * arm, s.y - seatTop, 0.28f}, Slot::Main);
    for (const float side : {-1.0f, 1.0f}) {
        o.Box({side * (s.x * 0.5f - arm * 0.5f), (armTop + 0.06f) * 0.5f, 0}, {arm, armTop - 0.06f, s.z},
              Slot::Main);
        o.Box({side * (s.x * 0.5f - 0.12f), 0.03f, -s.z * 0.5f + 0.12f}, {0.08f, 0.06f, 0.08f}, Slot::Trim);
    }
    // The seat solid ends where the arm solids begin: at width 2.6 it reaches x ±1.02, and the
    // arms cover 1.02 to 1.3. The backrest adds no solid.
    o.SolidSpan(0.06f, seatTop, s.x - 2 * arm, s.z);
    for (const float side : {-1.0f, 1.0f}) {
        o.Solid({side * (s.x * 0.5f - arm * 0.5f), (armTop + 0.06f) * 0.5f, 0}, {arm, armTop - 0.06f, s.z});
    }
}

void Bed(Designer& o, vec3 s) {
    // The headboard stands at the left end, the pillow against it.
    const float frame = s.y * 0.35f;
    const float mattress = s.y * 0.5f;
    const float head = 0.12f;
    // Shifted right by half the headboard, whose 0.12 is taken from the left end. The frame starts
    // at 0.08, exactly the height of the legs below.
    o.Box({head * 0.5f, frame * 0.5f + 0.04f, 0}, {s.x - head, frame - 0.08f, s.z}, Slot::Accent);
    o.Box({head * 0.5f, (frame + mattress) * 0.5f, 0}, {s.x - head - 0.06f, mattress - frame, s.z - 0.06f},
          Slot::Main);
    // The cover is centred just above the mattress top, so its upper face stands 0.011 higher and
    // does not share a plane with it.
    o.Box({s.x * 0.14f, mattress + 0.001f, 0}, {s.x * 0.62f, 0.02f, s.z - 0.04f}, Slot::Trim);
    o.Box({-s.x * 0.5f + head + 0.3f, mattress + 0.07f, 0}, {0.42f, 0.14f, s.z * 0.7f}, Slot::Main);
    o.Box({-s.x * 0.5f + head * 0.5f, s.y * 0.5f, 0}, {head, s.y, s.z}, Slot::Accent);
    o.Legs(s.x - head, s.z, 0.08f, 0.08f, 0.06f, Slot::Accent);
    o.SolidSpan(0.04f, mattress, s.x - head, s.z, head * 0.5f);
    // The headboard is solid to full height: at 1.3 it stands 0.65 above the mattress and bars the
    // left end.
    o.Solid({-s.x * 0.5f + head * 0.5f, s.y * 0.5f, 0}, {head, s.y, s.z});
}

void Shelf(Designer& o, vec3 s) {
    // An open bookcase: back, two sides, boards, a row of books on each board; it stands closed to the
    // bottle (one solid), which lands on its top.
    const float side = 0.06f;
    o.Box({0, s.y * 0.5f, s.z * 0.5f - 0.02f}, {s.x, s.y, 0.04f}, Slot::Accent);
    for (const float sx : {-1.0f, 1.0f}) {
        o.Box({sx * (s.x - side) * 0.5f, s.y * 0.5f, 0}, {side, s.y, s.z}, Slot::Main);
    }
    // The height is divided into bays of roughly 0.42, at least two: 1.4 gives 3 bays and
    // therefore 4 boards, as the loop below includes both ends.
    const int boards = std::max(2, static_cast<int>(s.y / 0.42f));
    const float inner = s.x - 2 * side;
    for (int i = 0; i <= boards; ++i) {
        // The top board is set directly from the height, the same place the formula reaches for i
        // == boards but without its rounding.
        const float y = i == boards ? s.y - 0.03f : 0.03f + static_cast<float>(i) * (s.y - 0.06f) / boards;
        o.Box({0, y, 0}, {inner, 0.06f, s.z}, Slot::Main);
    }
    for (int i = 0; i < boards; ++i) {
        const float floor = 0.06f + static_cast<float>(i) * (s.y - 0.06f) / boards;
        // The clear height between two boards, after one board thickness of 0.06 is taken off the
        // spacing.
        const float room = (s.y - 0.06f) / boards - 0.06f;
        // Odd rows start 0.2 further right and so hold one book fewer. An inner width of 0.88
        // gives 6 - 2 = 4 books on even rows and 3 on odd ones; very narrow shelves still get two.
        const int books = std::max(2, static_cast<int>(inner / 0.14f) - 2 - i % 2);
        for (int b = 0; b < books; ++b) {
            // Varies the height by index, not at random, so the same size yields the same mesh.
            // The factors are 0.62, 0.70, 0.78 and 0.86, which keeps books below the next board;
            // the first row begins 0.62, 0.86, 0.78, 0.70.
            const float height = room * (0.62f + 0.08f * static_cast<float>((b * 7 + i * 3) % 4));
            const float x = -inner * 0.5f + 0.08f + static_cast<float>(b) * 0.13f + (i % 2) * 0.2f;
            o.Box({x, floor + height * 0.5f, 0.02f}, {0.1f, height, s.z * 0.75f},
                  (b + i) % 3 == 0 ? Slot::Accent : Slot::Trim);
        }
    }
    o.Solid({0, s.y * 0.5f, 0}, s);
}

void Plank(Designer& o, vec3 s) {
    // A hanging shelf board: the board at the top of the size, two cords up from its ends.
    const float board = 0.1f;
    o.Box({0, s.y - board * 0.5f, 0}, {s.x, board, s.z}, Slot::Main);
    o.Box({0, s.y - board - 0.02f, 0.0f}, {s.x - 0.1f, 0.04f, s.z - 0.1f}, Slot::Accent);
    for (const float sx : {-1.0f, 1.0f}) {
        // The cords begin at the board's top and rise 3 units, beyond the size given: at height 2
        // they span 2 to 5.
        o.Box({sx * (s.x * 0.5f - 0.12f), s.y + 1.5f, s.z * 0.25f}, {0.03f, 3.0f, 0.03f}, Slot::Trim);
    }
    // The height places the board rather than thickening it; below this 0.1 slab nothing is solid.
    o.Solid({0, s.y - board * 0.5f, 0}, {s.x, board, s.z});
}

void Cabinet(Designer& o, vec3 s) {
    const float legs = 0.1f;
    // The top board sits on the body (not through it), so their faces never fight for the same depth.
    o.Box({0, (s.y - 0.04f + legs) * 0.5f, 0}, {s.x, s.y - 0.04f - legs, s.z}, Slot::Main);
    o.Box({0, s.y - 0.02f, 0}, {s.x + 0.06f, 0.04f, s.z + 0.04f}, Slot::Accent);
    // At height 1.2 the body above the legs is 1.1, which gives 3 drawers with a step of 0.34. Low
    // cabinets still get two.
    const int drawers = std::max(2, static_cast<int>((s.y - legs) / 0.32f));
    const float step = (s.y - legs - 0.08f) / static_cast<float>(drawers);
    for (int i = 0; i < drawers; ++i) {
        const float y = legs + 0.04f + step * (static_cast<float>(i) + 0.5f);
        // Each front is 0.06 shorter than the step, which leaves a gap between drawers. Its rear
        // face lies on the body's front face and the handle lies on the drawer's, so the layers
        // stack outwards along -z.
        o.Box({0, y, -s.z * 0.5f - 0.01f}, {s.x - 0.12f, step - 0.06f, 0.02f}, Slot::Accent);
        o.Box({0, y, -s.z * 0.5f - 0.035f}, {0.18f, 0.04f, 0.03f}, Slot::Trim);
    }
    o.Legs(s.x, s.z, legs, 0.07f, 0.06f, Slot::Trim);
    // Covers the body from the top of the legs upwards, without the small overhang of the top
    // board.
    o.Solid({0, (s.y + legs) * 0.5f, 0}, {s.x, s.y - legs, s.z});
}

void Lamp(Designer& o, vec3 s) {
    // A floor lamp: base, pole, a shade at the top (the part the bottle lights it by).
    const float shade = std::min(0.45f, s.y * 0.35f);
    o.Prism({0, s.y - shade * 0.5f, 0}, {s.x, shade, s.z}, Slot::Main, 'y', 10, 0.62f);
    o.Prism({0, (s.y - shade) * 0.5f, 0}, {0.05f, s.y - shade, 0.05f}, Slot::Trim, 'y', 6);
    o.Prism({0, 0.025f, 0}, {s.x * 0.6f, 0.05f, s.z * 0.6f}, Slot::Trim, 'y', 10);
    o.Prism({0, s.y - shade - 0.06f, 0}, {0.14f, 0.1f, 0.14f}, Slot::Accent, 'y', 8);
    // Only the shade is solid. Its 0.8 width is close to the mean of the full lower end and the
    // 0.62 upper end of the taper.
    o.Solid({0, s.y - shade * 0.5f, 0}, {s.x * 0.8f, shade, s.z * 0.8f});
}

void Toaster(Designer& o, vec3 s) {
    o.Box({0, s.y * 0.5f + 0.02f, 0}, {s.x, s.y - 0.04f, s.z}, Slot::Main);
    o.Box({0, 0.02f, 0}, {s.x - 0.04f, 0.04f, s.z - 0.04f}, Slot::Trim);
    for (const float z : {-0.22f, 0.22f}) {
        // The slots are thin strips lying on the top face, 0.01 high, as nothing is cut out of the
        // body.
        o.Box({0, s.y + 0.005f, z * s.z}, {s.x * 0.7f, 0.01f, s.z * 0.16f}, Slot::Trim);
    }
    o.Box({s.x * 0.5f + 0.03f, s.y * 0.62f, 0}, {0.06f, 0.05f, 0.12f}, Slot::Accent);
    o.Box({0, s.y * 0.35f, -s.z * 0.5f - 0.005f}, {s.x * 0.8f, 0.03f, 0.01f}, Slot::Accent);
    o.Solid({0, s.y * 0.5f, 0}, s);
}

void Toast(Designer& o, vec3 s) {
    o.Box({0, s.y * 0.5f, 0}, {s.x, s.y - 0.04f, s.z}, Slot::Main);
    // Slightly deeper than the slice, so the crust stands out on both faces and does not share
    // their planes.
    o.Box({0, s.y - 0.03f, 0}, {s.x * 0.9f, 0.06f, s.z * 1.02f}, Slot::Accent);
    o.Solid({0, s.y * 0.5f, 0}, s);
}

void Fan(Designer& o, vec3 s) {
    // A desk fan blowing along +x: base, stem, motor, a round blade guard facing +x.
    const float head = std::min(s.y * 0.55f, s.z);
    // The stem ends at the head's centre, so the head's top meets the full height: at height 1 and
    // depth 0.6 the head is 0.55 across and its centre is at 0.725.
    const float stemTop = s.y - head * 0.5f;
    o.Prism({0, 0.03f, 0}, {s.x, 0.06f, s.z * 0.8f}, Slot::Trim, 'y', 10);
    o.Prism({0, stemTop * 0.5f, 0}, {0.06f, stemTop, 0.06f}, Slot::Trim, 'y', 6);
    o.Box({-0.06f, stemTop, 0}, {0.16f, 0.14f, 0.14f}, Slot::Main);
    o.Prism({0.06f, stemTop, 0}, {0.05f, head, head}, Slot::Accent, 'x', 12);
    o.Prism({0.1f, stemTop, 0}, {0.03f, head * 0.25f, head * 0.25f}, Slot::Main, 'x', 8);
    for (int i = 0; i < 3; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        // The blade centres sit 120 degrees apart on a circle, but the boxes themselves are not
        // turned. At x 0.085 to 0.095 they lie directly in front of the guard, which ends at
        // 0.085.
        o.Box({0.09f, stemTop + std::sin(a) * head * 0.22f, std::cos(a) * head * 0.22f},
              {0.01f, head * 0.3f, head * 0.12f}, Slot::Main);
    }
    // Only the foot is solid, so the head does not stop a bottle.
    o.Solid({0, 0.03f, 0}, {s.x, 0.06f, s.z * 0.8f});
}

void Skateboard(Designer& o, vec3 s) {
    const float deckY = s.y - 0.03f;
    o.Box({0, deckY, 0}, {s.x, 0.05f, s.z}, Slot::Main);
    // The grip layer rises 0.003 above the deck, enough to keep the two faces apart.
    o.Box({0, deckY + 0.026f, 0}, {s.x - 0.12f, 0.004f, s.z - 0.06f}, Slot::Trim);
    for (const float sx : {-1.0f, 1.0f}) {
        o.Box({sx * s.x * 0.32f, deckY - 0.05f, 0}, {0.06f, 0.05f, s.z * 0.8f}, Slot::Accent);
        for (const float sz : {-1.0f, 1.0f}) {
            // Wheels have a fixed size, centred at half their 0.09 diameter so that they stand on
            // the floor whatever the board's height.
            o.Prism({sx * s.x * 0.32f, 0.045f, sz * s.z * 0.4f}, {0.09f, 0.09f, 0.05f}, Slot::Trim, 'z', 8);
        }
    }
    o.Solid({0, deckY, 0}, {s.x, 0.05f, s.z});
}

void Loudspeaker(Designer& o, vec3 s) {
    o.Box({0, s.y * 0.5f, 0}, s, Slot::Main);
    // Limited by both width and height so that the cone stays on the front. At the height limit it
    // reaches 0.585 of the height, below the small cone that starts near 0.70.
    const float woofer = std::min(s.x * 0.75f, s.y * 0.45f);
    o.Prism({0, s.y * 0.36f, -s.z * 0.5f - 0.02f}, {woofer, woofer, 0.04f}, Slot::Trim, 'z', 12);
    o.Prism({0, s.y * 0.36f, -s.z * 0.5f - 0.045f}, {woofer * 0.35f, woofer * 0.35f, 0.02f}, Slot::Accent,
            'z', 10);
    o.Prism({0, s.y * 0.78f, -s.z * 0.5f - 0.02f}, {woofer * 0.35f, woofer * 0.35f, 0.04f}, Slot::Trim, 'z',
            10);
    o.Solid({0, s.y * 0.5f, 0}, s);
}

void Microwave(Designer& o, vec3 s) {
    o.Box({0, s.y * 0.5f, 0}, s, Slot::Main);
    o.Box({-s.x * 0.12f, s.y * 0.5f, -s.z * 0.5f - 0.01f}, {s.x * 0.6f, s.y * 0.66f, 0.02f}, Slot::Trim);
    o.Box({s.x * 0.34f, s.y * 0.5f, -s.z * 0.5f - 0.01f}, {s.x * 0.2f, s.y * 0.76f, 0.02f}, Slot::Accent);
    // The handle stands in the strip between the door, which ends at 0.18 of the width, and the
    // panel, which begins at 0.24.
    o.Box({s.x * 0.19f, s.y * 0.5f, -s.z * 0.5f - 0.03f}, {0.03f, s.y * 0.4f, 0.03f}, Slot::Accent);
    o.Solid({0, s.y * 0.5f, 0}, s);
}

void Cleaner(Designer& o, vec3 s) {
    // A canister vacuum cleaner: body on wheels, a handle curving up from its front.
    const float body = s.y * 0.55f;
    // Laid along x, so the taper slims the +x end, where the handle is.
    o.Prism({0, body * 0.5f + 0.05f, 0}, {s.x, body, s.z}, Slot::Main, 'x', 10, 0.85f);
    o.Box({-s.x * 0.1f, body + 0.06f, 0}, {s.x * 0.5f, 0.04f, s.z * 0.4f}, Slot::Accent);
    for (const float sx : {-1.0f, 1.0f}) {
        o.Prism({sx * s.x * 0.3f, 0.06f, -s.z * 0.5f}, {0.12f, 0.12f, 0.04f}, Slot::Trim, 'z', 8);
        o.Prism({sx * s.x * 0.3f, 0.06f, s.z * 0.5f}, {0.12f, 0.12f, 0.04f}, Slot::Trim, 'z', 8);
    }
    o.Box({s.x * 0.5f - 0.05f, (body + s.y) * 0.5f, 0}, {0.05f, s.y - body, 0.05f}, Slot::Accent);
    o.Box({s.x * 0.5f - 0.12f, s.y - 0.03f, 0}, {0.2f, 0.05f, 0.06f}, Slot::Trim);
    // Solid only up to the body's top, 0.545 at height 0.9; the handle above it is not hit.
    o.SolidSpan(0.05f, body + 0.05f, s.x, s.z);
}

void CleanerHand(Designer& o, vec3 s) {
    // The cleaner's broad floor nozzle: a flat head with a rubber lip.
    o.Box({0, s.y * 0.5f + 0.02f, 0}, {s.x, s.y - 0.04f, s.z}, Slot::Main);
    o.Box({0, 0.02f, 0}, {s.x + 0.02f, 0.04f, s.z + 0.02f}, Slot::Trim);
    o.Box({0, s.y + 0.005f, 0}, {s.x * 0.8f, 0.01f, s.z * 0.3f}, Slot::Accent);
    o.Solid({0, s.y * 0.5f, 0}, s);
}

void Window(Designer& o, vec3 s) {
    // On the wall: frame, glass, a cross of bars, a sill; nothing solid.
    const float f = 0.08f;
    o.Box({0, s.y * 0.5f, 0.01f}, {s.x - f, s.y - f, 0.02f}, Slot::Main);
    o.Box({0, f * 0.5f, 0}, {s.x, f, s.z}, Slot::Accent);
    o.Box({0, s.y - f * 0.5f, 0}, {s.x, f, s.z}, Slot::Accent);
    o.Box({-s.x * 0.5f + f * 0.5f, s.y * 0.5f, 0}, {f, s.y, s.z}, Slot::Accent);
    o.Box({s.x * 0.5f - f * 0.5f, s.y * 0.5f, 0}, {f, s.y, s.z}, Slot::Accent);
    o.Box({0, s.y * 0.5f, -0.005f}, {0.05f, s.y, s.z * 0.8f}, Slot::Accent);
    o.Box({0, s.y * 0.55f, -0.005f}, {s.x, 0.05f, s.z * 0.8f}, Slot::Accent);
    // The sill hangs below the piece's origin, from y -0.06 to 0, and is 0.1 wider than the frame
    // on each side.
    o.Box({0, -0.03f, -0.06f}, {s.x + 0.2f, 0.06f, 0.16f}, Slot::Accent);
    o.Box({-s.x * 0.3f, s.y * 0.5f, -s.z * 0.5f - 0.015f}, {s.x * 0.32f, s.y + 0.1f, 0.02f}, Slot::Trim);
}

void Picture(Designer& o, vec3 s) {
    const float f = 0.06f;
    o.Box({0, s.y * 0.5f, 0.005f}, {s.x - f, s.y - f, 0.02f}, Slot::Main);
    o.Box({0, f * 0.5f, 0}, {s.x, f, s.z}, Slot::Accent);
    o.Box({0, s.y - f * 0.5f, 0}, {s.x, f, s.z}, Slot::Accent);
    o.Box({-s.x * 0.5f + f * 0.5f, s.y * 0.5f, 0}, {f, s.y, s.z}, Slot::Accent);
    o.Box({s.x * 0.5f - f * 0.5f, s.y * 0.5f, 0}, {f, s.y, s.z}, Slot::Accent);
    // A sun over two hills.
    o.Prism({s.x * 0.2f, s.y * 0.66f, -0.01f}, {s.y * 0.22f, s.y * 0.22f, 0.01f}, Slot::Trim, 'z', 10);
    o.Prism({-s.x * 0.12f, f + s.y * 0.12f, -0.008f}, {s.x * 0.5f, s.y * 0.26f, 0.01f}, Slot::Trim, 'z', 3);
}

void Plant(Designer& o, vec3 s) {
    const float pot = s.y * 0.3f;
    // A taper above 1 makes the pot wider at the rim than at its foot.
    o.Prism({0, pot * 0.5f, 0}, {s.x * 0.6f, pot, s.z * 0.6f}, Slot::Accent, 'y', 8, 1.25f);
    o.Prism({0, pot + (s.y - pot) * 0.3f, 0}, {s.x, (s.y - pot) * 0.6f, s.z}, Slot::Main, 'y', 7, 0.3f);
    // The upper cone starts at 0.44 of the leaf height while the lower one ends at 0.6, so they
    // overlap without a gap, and its tip reaches the full height.
    o.Prism({0, pot + (s.y - pot) * 0.72f, 0}, {s.x * 0.72f, (s.y - pot) * 0.56f, s.z * 0.72f}, Slot::Main,
            'y', 7, 0.05f);
    o.Prism({0, pot + 0.01f, 0}, {s.x * 0.62f, 0.02f, s.z * 0.62f}, Slot::Trim, 'y', 8);
    // Only the pot is solid; the bottle passes through the leaves.
    o.Solid({0, pot * 0.5f, 0}, {s.x * 0.6f, pot, s.z * 0.6f});
}

void Rug(Designer& o, vec3 s) {
    // Lies on the floor: no solid, so a bottle that falls on it still falls on the floor.
    o.Box({0, s.y * 0.5f, 0}, {s.x, s.y, s.z}, Slot::Accent);
    // The inner field is a thin layer on top, inset by 0.1, which leaves the accent colour visible
    // as a border.
    o.Box({0, s.y + 0.002f, 0}, {s.x - 0.2f, 0.004f, s.z - 0.2f}, Slot::Main);
}

// Adds no solid at all, so the door is scenery that a bottle can pass in front of.
void Door(Designer& o, vec3 s) {
    o.Box({0, s.y * 0.5f, 0.01f}, {s.x - 0.12f, s.y - 0.06f, 0.03f}, Slot::Main);
    o.Box({-s.x * 0.5f + 0.04f, s.y * 0.5f, 0}, {0.08f, s.y, s.z}, Slot::Accent);
    o.Box({s.x * 0.5f - 0.04f, s.y * 0.5f, 0}, {0.08f, s.y, s.z}, Slot::Accent);
    o.Box({0, s.y - 0.04f, 0}, {s.x, 0.08f, s.z}, Slot::Accent);
    o.Box({0, s.y * 0.72f, -0.01f}, {s.x * 0.6f, s.y * 0.3f, 0.01f}, Slot::Accent);
    o.Box({0, s.y * 0.3f, -0.01f}, {s.x * 0.6f, s.y * 0.34f, 0.01f}, Slot::Accent);
    o.Prism({s.x * 0.32f, s.y * 0.5f, -0.04f}, {0.07f, 0.07f, 0.05f}, Slot::Trim, 'z', 8);
}

void CandyMachine(Designer& o, vec3 s) {
    // A gumball machine: a base with its coin plate, a glass globe of sweets, a cap; solid all through.
    const float base = s.y * 0.45f;
    const float globe = s.y - base - 0.06f;
    o.Box({0, base * 0.5f, 0}, {s.x * 0.7f, base, s.z * 0.7f}, Slot::Accent);
    o.Box({0, base * 0.6f, -s.z * 0.35f - 0.01f}, {s.x * 0.3f, base * 0.3f, 0.02f}, Slot::Trim);
    o.Prism({0, base + globe * 0.5f, 0}, {s.x, globe, s.z}, Slot::Main, 'y', 10, 0.8f);
    // Sweets pressed against the glass, seen from the front.
    for (int i = 0; i < 5; ++i) {
        // Makes a row of three (u -1, 0, 1 with v 0) and, for i 3 and 4, two more one row up,
        // moved 0.08 to the side.
        const float u = static_cast<float>(i % 3) - 1.0f;
        const float v = static_cast<float>(i / 3);
        o.Prism({u * s.x * 0.22f + v * 0.08f, base + globe * (0.25f + 0.3f * v), -s.z * 0.46f},
                {0.12f, 0.12f, 0.04f}, Slot::Trim, 'z', 8);
    }
    o.Prism({0, s.y - 0.03f, 0}, {s.x * 0.85f, 0.06f, s.z * 0.85f}, Slot::Accent, 'y', 10);
    o.Solid({0, s.y * 0.5f, 0}, {s.x * 0.8f, s.y, s.z * 0.8f});
}

void Block(Designer& o, vec3 s) {
    o.Box({0, s.y * 0.5f, 0}, s, Slot::Main);
    o.Solid({0, s.y * 0.5f, 0}, s);
}

// One row of the kind table: the lookup name, the size DefaultSize reports, and the function that
// fills a Designer for a given size.
struct KindEntry {
    const char* name;
    vec3 size;
    void (*design)(Designer&, vec3);
};

// A new kind needs a row here as well as its function. Kinds() returns the names in this order,
// and the lookup takes the first match, so names must be unique.
const KindEntry KINDS[] = {
    {"table", {2.0f, 1.0f, 1.0f}, Table},
    {"stool", {0.9f, 1.2f, 0.9f}, Stool},
    {"chair", {0.9f, 1.7f, 0.9f}, Chair},
    {"sofa", {2.6f, 1.3f, 1.1f}, Sofa},
    {"bed", {3.0f, 1.3f, 1.6f}, Bed},
    {"shelf", {1.8f, 1.4f, 0.8f}, Shelf},
    {"plank", {1.6f, 2.0f, 0.7f}, Plank},
    {"cabinet", {1.6f, 1.2f, 0.8f}, Cabinet},
    {"lamp", {0.6f, 2.0f, 0.6f}, Lamp},
    {"toaster", {0.8f, 0.5f, 0.5f}, Toaster},
    {"toast", {0.42f, 0.46f, 0.1f}, Toast},
    {"fan", {0.5f, 1.0f, 0.6f}, Fan},
    {"skateboard", {1.4f, 0.2f, 0.5f}, Skateboard},
    {"loudspeaker", {0.8f, 1.4f, 0.7f}, Loudspeaker},
    {"microwave", {1.1f, 0.65f, 0.7f}, Microwave},
    {"cleaner", {0.9f, 0.9f, 0.6f}, Cleaner},
    {"cleanerhand", {1.2f, 0.2f, 0.6f}, CleanerHand},
    {"window", {1.6f, 1.4f, 0.08f}, Window},
    {"picture", {1.2f, 0.9f, 0.05f}, Picture},
    {"plant", {0.7f, 1.4f, 0.7f}, Plant},
    {"rug", {3.0f, 0.02f, 2.0f}, Rug},
    {"door", {1.2f, 2.5f, 0.08f}, Door},
    {"candymachine", {0.8f, 1.1f, 0.8f}, CandyMachine},
    {"block", {1.0f, 1.0f, 1.0f}, Block},
};

// Compares exactly, including case. The pointer leads into the static table and stays valid; null
// means the kind is unknown.
const KindEntry* FindKind(std::string_view kind) {
    for (const KindEntry& entry : KINDS) {
        if (kind == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

// ---- mesh builder --------------------------------------------------------------------------------------

/// Maps a point of a prism built along y (unit bounds −0.5…0.5) onto the part's axis and bounds.
vec3 AlongAxis(vec3 p, char axis) {
    // Each swap undoes itself, so the same function turns a part's size into build space and a
    // built point back. For axis x, size (0.05, 0.55, 0.55) becomes (0.55, 0.05, 0.55).
    switch (axis) {
    case 'x':
        return {p.y, p.x, p.z};
    case 'z':
        return {p.x, p.z, p.y};
    default:
        return p;
    }
}

// Gives each triangle three vertices of its own with one flat normal, so edges stay hard. The
// normal follows the order of a, b and c, which callers must pass counter-clockwise seen from
// outside.
void AddTriangle(engine::Mesh& mesh, vec3 a, vec3 b, vec3 c) {
    vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // The length is twice the area. A triangle that has collapsed to a line or point has no
    // direction, and dividing by its length would write invalid normals.
    if (length <= 1e-12f) {
        return;
    }
    normal /= length;
    // Taken before the pushes, so the indices point at the three vertices about to be added.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0.0f, 1.0f}});
    mesh.vertices.push_back({b, normal, {1.0f, 1.0f}});
    mesh.vertices.push_back({c, normal, {0.5f, 0.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// Splits along the diagonal from a to c. The corners must go round the edge in order and lie in
// one plane.
void AddQuad(engine::Mesh& mesh, vec3 a, vec3 b, vec3 c, vec3 d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

void AddBox(engine::Mesh& mesh, const FurniturePart& part) {
    // Assumes a positive size: one negative extent would swap lo and hi on that axis and turn the
    // faces inwards.
    const vec3 lo = part.centre - part.size * 0.5f;
    const vec3 hi = part.centre + part.size * 0.5f;
    // Corners counter-clockwise seen from outside each face.
    AddQuad(mesh, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z});
    AddQuad(mesh, {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z});
    AddQuad(mesh, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z});
    AddQuad(mesh, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});
    AddQuad(mesh, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});
    AddQuad(mesh, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z});
}

void AddPrism(engine::Mesh& mesh, const FurniturePart& part) {
    // Fewer than three sides would enclose nothing.
    const int n = std::max(3, part.segments);
    // Built along y in unit bounds, then laid on its axis and stretched to the part's size.
    const vec3 axisSize = AlongAxis(part.size, part.axis);
    // The point is stretched in build space first and its coordinates swapped afterwards; the
    // reverse order would apply the extents to the wrong axes.
    auto place = [&](vec3 p) { return part.centre + AlongAxis(p * axisSize, part.axis); };
    // A quarter turn of offset keeps an even prism's flat faces square to x and z.
    const float offset = glm::pi<float>() / static_cast<float>(n);
    // Index n is a full turn past index 0, so the last side closes on the first corner without a
    // modulo.
    auto ring = [&](int i, float y, float r) {
        const float a = offset + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        return place({r * std::cos(a), y, r * std::sin(a)});
    };
    // The bottom radius is 0.5, so taper 0.62 gives a top radius of 0.31. The corners lie on the
    // outline the size spans, and the flat sides fall slightly inside it.
    const float top = 0.5f * part.taper;
    const vec3 bottomCentre = place({0.0f, -0.5f, 0.0f});
    const vec3 topCentre = place({0.0f, 0.5f, 0.0f});
    // Placing on the x or z axis swaps two coordinates, which mirrors the solid: flip the winding then.
    const bool mirrored = part.axis == 'x' || part.axis == 'z';
    auto tri = [&](vec3 a, vec3 b, vec3 c) {
        // Exchanging b and c reverses both the winding and the computed normal, which restores
        // outward faces.
        mirrored ? AddTriangle(mesh, a, c, b) : AddTriangle(mesh, a, b, c);
    };
    for (int i = 0; i < n; ++i) {
        const vec3 b0 = ring(i, -0.5f, 0.5f);
        const vec3 b1 = ring(i + 1, -0.5f, 0.5f);
        const vec3 t0 = ring(i, 0.5f, top);
        const vec3 t1 = ring(i + 1, 0.5f, top);
        // Angle grows from x towards z, clockwise seen from outside: (b0, t0, t1) is counter-clockwise.
        tri(b0, t0, t1);
        tri(b0, t1, b1);
        // The caps are fans around the two centres. With taper 0 the top ring shrinks to the
        // centre, and AddTriangle drops the empty top triangles along with half of each side.
        tri(topCentre, t1, t0);
        tri(bottomCentre, b0, b1);
    }
}

// ---- shared-mesh cache ---------------------------------------------------------------------------------

/// Weak entries: a mesh lives while renderers hold it, never beyond (meshes hold GPU objects).
std::map<std::string, std::weak_ptr<engine::Mesh>>& Cache() {
    // Shared by UnitMesh and SlotMesh; the "unit:" prefix keeps their keys apart, as no kind has
    // that name. There is no lock, so calls must not overlap on different threads.
    static std::map<std::string, std::weak_ptr<engine::Mesh>> cache;
    return cache;
}

vec3 Sane(vec3 size) {
    // Works per component: (0, -1, 2) becomes (0.01, 0.01, 2).
    return glm::max(size, vec3(0.01f));
}

} // namespace

const std::vector<std::string>& FurnitureMeshes::Kinds() {
    // Built from the table on the first call and kept, so the returned reference stays valid for
    // later callers.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (const KindEntry& entry : KINDS) {
            names.emplace_back(entry.name);
        }
        return names;
    }();
    return kinds;
}

bool FurnitureMeshes::IsKind(std::string_view kind) {
    return FindKind(kind) != nullptr;
}

glm::vec3 FurnitureMeshes::DefaultSize(std::string_view kind) {
    const KindEntry* entry = FindKind(kind);
    // An unknown kind gets a unit cube's size, not an error.
    return entry != nullptr ? entry->size : vec3(1.0f);
}

FurnitureDesign FurnitureMeshes::Design(std::string_view kind, glm::vec3 size) {
    const KindEntry* entry = FindKind(kind);
    if (entry == nullptr) {
        // An unknown kind yields a design without parts or solids, from which BuildSlotMesh then
        // returns null.
        return {};
    }
    Designer designer;
    entry->design(designer, Sane(size));
    // The move is needed because a member of a local object is not moved on return by itself;
    // without it both vectors would be copied.
    return std::move(designer.design);
}

// Merges the parts of one slot into a single mesh and does not touch the cache. Vertices stay in
// the piece's own coordinates, with the floor at y 0.
std::shared_ptr<engine::Mesh> FurnitureMeshes::BuildSlotMesh(const FurnitureDesign& design,
                                                             EFurnitureSlot slot, const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    for (const FurniturePart& part : design.parts) {
        if (part.slot != slot) {
            continue;
        }
        if (part.shape == FurniturePart::Shape::Box) {
            AddBox(*mesh, part);
        } else {
            AddPrism(*mesh, part);
        }
    }
    if (mesh->indices.empty()) {
        // A slot the design does not use gives null, as the accent slot of "block" does, so
        // callers must check.
        return nullptr;
    }
    return mesh;
}

// Returns a shared shape of size 1 at the origin, built along y. Centre, size, axis and slot of
// the given part are left out, so the caller has to apply them when placing it.
std::shared_ptr<engine::Mesh> FurnitureMeshes::UnitMesh(const FurniturePart& part) {
    const bool box = part.shape == FurniturePart::Shape::Box;
    // Clamped as in AddPrism, so that 2 and 3 segments share one key and one mesh.
    const int segments = std::max(3, part.segments);
    // The taper counts to three decimals: 0.8501 and 0.8504 both give "0.850" and share whichever
    // mesh was built first.
    const std::string key =
        box ? std::string("unit:box") : fmt::format("unit:prism:{}:{:.3f}", segments, part.taper);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        // The entry can outlive its mesh; if the lock fails, the code goes on to build a new one
        // under the same key.
        if (auto mesh = it->second.lock()) {
            return mesh;
        }
    }
    FurniturePart unit = part;
    unit.centre = vec3(0.0f);
    unit.size = vec3(1.0f);
    unit.axis = 'y';
    unit.segments = segments;
    auto mesh = std::make_shared<engine::Mesh>(box ? "furniture box" : "furniture prism");
    if (box) {
        AddBox(*mesh, unit);
    } else {
        AddPrism(*mesh, unit);
    }
    // Clears dead entries whenever something is built, so the map does not grow with sizes no
    // longer in use. A weak pointer can also hold back the memory block that make_shared allocated
    // for its mesh.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    // Only a weak reference is stored, so the mesh goes away as soon as the caller and other
    // holders drop it.
    cache[key] = mesh;
    return mesh;
}

// The cached way to a slot's mesh: equal kind, size and slot return the same object while someone
// holds it. A change made to that mesh therefore shows on each piece using it.
std::shared_ptr<engine::Mesh> FurnitureMeshes::SlotMesh(std::string_view kind, glm::vec3 size,
                                                        EFurnitureSlot slot) {
    // Clamped before the key is made, so sizes 0 and 0.01 meet in one entry, matching the clamp in
    // Design.
    const vec3 s = Sane(size);
    // Sizes are rounded to a thousandth: a 2 by 1 by 1 table starts with
    // "table:2.000x1.000x1.000:", followed by the slot's number. Sizes that round alike share the
    // first mesh built.
    const std::string key =
        fmt::format("{}:{:.3f}x{:.3f}x{:.3f}:{}", kind, s.x, s.y, s.z, static_cast<int>(slot));
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (auto mesh = it->second.lock()) {
            return mesh;
        }
    }
    std::shared_ptr<engine::Mesh> mesh =
        BuildSlotMesh(Design(kind, s), slot, fmt::format("furniture {}", kind));
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    // Null is not stored, so asking again for an unused slot or an unknown kind runs the design
    // again.
    if (mesh) {
        cache[key] = mesh;
    }
    return mesh;
}

} // namespace bottle
