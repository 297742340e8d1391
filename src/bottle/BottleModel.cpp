/*
 * Turns a fixed table of named bottle outlines into BottleModel values. FromShape looks a name up
 * in the table, copies the body and cap outlines at the wanted scale and adds the caller's key and
 * colours; ShapeNames lists the same names in table order. Height and Radius measure whatever
 * profiles a model holds, so they do not depend on the table.
 */
#include "bottle/BottleModel.h"

#include <algorithm>
#include <array>

namespace bottle {

namespace {

struct ShapeProfile {
    // A view of a string literal, which lives as long as the program, so the copies ShapeNames
    // hands out stay valid.
    std::string_view name;
    std::vector<glm::vec2> body;
    std::vector<glm::vec2> cap;
};

// Nominal outlines, about 1 unit tall. Every body ends where its cap starts, and both ends of every
// outline have a radius above zero so the lathe closes them with flat caps.
const std::vector<ShapeProfile>& Shapes() {
    // Built once, on the first call, and const from then on, so references and iterators into it
    // stay good.
    static const std::vector<ShapeProfile> shapes = {
        {"Classic",
         {{0.19f, 0.00f},
          {0.20f, 0.03f},
          {0.20f, 0.55f},
          {0.17f, 0.66f},
          {0.10f, 0.74f},
          {0.075f, 0.80f},
          {0.075f, 0.86f}},
         {{0.085f, 0.86f}, {0.085f, 0.96f}}},
        {"Slim",
         {{0.15f, 0.00f}, {0.16f, 0.03f}, {0.16f, 0.62f}, {0.12f, 0.72f}, {0.065f, 0.80f}, {0.06f, 0.88f}},
         {{0.07f, 0.88f}, {0.07f, 0.98f}}},
        {"Soda",
         {{0.18f, 0.00f},
          {0.20f, 0.05f},
          {0.20f, 0.22f},
          {0.16f, 0.34f},
          {0.18f, 0.48f},
          {0.19f, 0.56f},
          {0.12f, 0.70f},
          {0.07f, 0.80f},
          {0.065f, 0.87f}},
         {{0.075f, 0.87f}, {0.075f, 0.95f}}},
        {"Flask",
         {{0.10f, 0.00f},
          {0.18f, 0.04f},
          {0.23f, 0.16f},
          {0.24f, 0.28f},
          {0.21f, 0.42f},
          {0.12f, 0.52f},
          {0.07f, 0.58f},
          {0.07f, 0.80f}},
         {{0.085f, 0.80f}, {0.085f, 0.92f}}},
        {"Wine",
         {{0.17f, 0.00f}, {0.18f, 0.03f}, {0.18f, 0.52f}, {0.15f, 0.62f}, {0.07f, 0.72f}, {0.06f, 0.90f}},
         {{0.068f, 0.90f}, {0.068f, 1.00f}}},
        {"Milk",
         {{0.20f, 0.00f}, {0.21f, 0.03f}, {0.21f, 0.60f}, {0.18f, 0.70f}, {0.14f, 0.76f}, {0.13f, 0.84f}},
         {{0.145f, 0.84f}, {0.145f, 0.92f}}},
        {"Vial", {{0.14f, 0.00f}, {0.15f, 0.02f}, {0.15f, 0.80f}}, {{0.16f, 0.80f}, {0.16f, 0.94f}}},
        {"Gourd",
         {{0.14f, 0.00f},
          {0.19f, 0.06f},
          {0.20f, 0.18f},
          {0.17f, 0.30f},
          {0.12f, 0.36f},
          {0.15f, 0.46f},
          {0.15f, 0.54f},
          {0.10f, 0.64f},
          {0.07f, 0.70f},
          {0.07f, 0.80f}},
         {{0.08f, 0.80f}, {0.08f, 0.90f}}},
        {"Crown",
         {{0.17f, 0.00f},
          {0.21f, 0.04f},
          {0.22f, 0.30f},
          {0.20f, 0.50f},
          {0.22f, 0.62f},
          {0.14f, 0.72f},
          {0.08f, 0.80f},
          {0.08f, 0.86f}},
         {{0.12f, 0.86f}, {0.12f, 0.92f}, {0.05f, 1.00f}}},
    };
    return shapes;
}

} // namespace

float BottleModel::Height() const {
    // Starting at zero makes a model with empty profiles measure 0. For Crown at scale 1 the body
    // reaches 0.86 and the cap 1.00, so the result is 1.00.
    float top = 0.0f;
    for (const auto* profile : {&bodyProfile, &capProfile}) {
        for (const glm::vec2& p : *profile) {
            top = std::max(top, p.y);
        }
    }
    return top;
}

float BottleModel::Radius() const {
    // Both outlines count because either can be the wider: Vial's cap is 0.16 against a body of
    // 0.15, Classic's body 0.20 against a cap of 0.085.
    float widest = 0.0f;
    for (const auto* profile : {&bodyProfile, &capProfile}) {
        for (const glm::vec2& p : *profile) {
            widest = std::max(widest, p.x);
        }
    }
    return widest;
}

std::optional<BottleModel> BottleModel::FromShape(std::string modelKey, std::string_view shape,
                                                  glm::vec4 bodyColour, glm::vec4 capColour, float scale) {
    const auto& shapes = Shapes();
    // The match is exact and case-sensitive, so "classic" finds nothing.
    auto it =
        std::find_if(shapes.begin(), shapes.end(), [&](const ShapeProfile& s) { return s.name == shape; });
    if (it == shapes.end()) {
        return std::nullopt;
    }
    BottleModel model;
    model.modelKey = std::move(modelKey);
    model.shape = std::string(shape);
    // Radius and height scale together, here and for the cap, so the two still meet: Classic at
    // scale 2 ends its body at height 1.72, where its cap starts.
    for (const glm::vec2& p : it->body) {
        model.bodyProfile.push_back(p * scale);
    }
    for (const glm::vec2& p : it->cap) {
        model.capProfile.push_back(p * scale);
    }
    model.bodyColour = bodyColour;
    model.capColour = capColour;
    return model;
}

std::span<const std::string_view> BottleModel::ShapeNames() {
    // The lambda runs once; the returned span points into this static vector and so outlives the
    // call.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const ShapeProfile& s : Shapes()) {
            out.push_back(s.name);
        }
        return out;
    }();
    return names;
}

} // namespace bottle
