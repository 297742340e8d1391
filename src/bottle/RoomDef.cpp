/*
 * Answers where a room's points lie, moves the room to join a neighbour, and shows, hides or marks
 * its spawn point. The methods accept unset points: getters fall back to the room's position or to
 * zero, the others do nothing. CheckTemplate needs no live room; it reads a template's JSON text
 * and returns the first problem.
 */
#include "bottle/RoomDef.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bottle {

glm::vec3 RoomDef::SpawnPointPos() const {
    return spawnPoint.Get() != nullptr ? spawnPoint->position() : transform().position();
}

glm::vec3 RoomDef::EndPointPos() const {
    // The local offset is added as it stands, without the room's rotation or scale.
    return transform().position() + EndPointLocalPos();
}

glm::vec3 RoomDef::EndPointLocalPos() const {
    return endPoint.Get() != nullptr ? endPoint->localPosition() : glm::vec3(0.0f);
}

glm::vec3 RoomDef::StartPointLocalPos() const {
    return startPoint.Get() != nullptr ? startPoint->localPosition() : glm::vec3(0.0f);
}

void RoomDef::PlaceOnPosition(const glm::vec3& stickPosition) {
    // With stickPosition at x 10 and the start point at local x -4, the room goes to x 14, which
    // puts the start point at 10.
    transform().SetPosition(stickPosition - StartPointLocalPos());
}

void RoomDef::ShowSpawnPoint() {
    if (engine::Transform* point = spawnPoint.Get()) {
        point->gameObject().SetActive(true);
    }
}

void RoomDef::HideSpawnPoint() {
    if (engine::Transform* point = spawnPoint.Get()) {
        point->gameObject().SetActive(false);
    }
}

void RoomDef::AddCheckpoint(const std::string& checkpointPrefab) {
    engine::Transform* point = spawnPoint.Get();
    // A second call changes nothing, so a room keeps its first marker.
    if (checkpoint.Get() != nullptr || point == nullptr || checkpointPrefab.empty()) {
        return;
    }
    engine::GameObject* marker = engine::Resources::Instantiate(checkpointPrefab, point);
    if (marker == nullptr) {
        return;
    }
    const glm::vec3 local = point->localPosition();
    // The marker is a child of the spawn point, so the negated y and z cancel the point's own. For
    // an unrotated, unscaled point at (3, 2, 1) the marker gets (0, -2, -1) and lies at (3, 0, 0)
    // in the room.
    marker->transform().SetLocalPosition({0.0f, -local.y, -local.z});
    checkpoint = &marker->transform();
}

namespace {

/// The 1-based line of the first occurrence of needle, or 1.
int LineOf(std::string_view text, std::string_view needle) {
    const std::size_t at = text.find(needle);
    if (at == std::string_view::npos) {
        return 1;
    }
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

/// The first object of the tree that carries a component of that type, or nullptr.
const nlohmann::json* FindComponent(const nlohmann::json& node, const std::string& type) {
    if (!node.is_object()) {
        return nullptr;
    }
    // A node's own components are searched before its children, so a match on a parent wins over
    // one below it.
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const nlohmann::json& c : *it) {
            if (c.is_object() && c.value("type", std::string()) == type) {
                return &c;
            }
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const nlohmann::json& child : *it) {
            if (const nlohmann::json* found = FindComponent(child, type)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

std::string RoomDef::CheckTemplate(std::string_view text, const std::string& file) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        return fmt::format("{}:1: the room template is not JSON", file);
    }
    const nlohmann::json* room = FindComponent(root, "RoomDef");
    if (room == nullptr) {
        return fmt::format("{}:1: the room template has no RoomDef", file);
    }
    // The parsed tree holds no line numbers, so the raw text is searched for the quoted name.
    const int line = LineOf(text, "\"RoomDef\"");
    // A component without fields counts as having none set, so startPoint is the one reported.
    const nlohmann::json fields = room->value("fields", nlohmann::json::object());
    for (const char* point : {"startPoint", "endPoint", "spawnPoint"}) {
        auto it = fields.find(point);
        if (it == fields.end() || !it->is_string() || it->get<std::string>().empty()) {
            return fmt::format("{}:{}: the room's RoomDef has no {}; every room needs startPoint, endPoint "
                               "and spawnPoint",
                               file, line, point);
        }
    }
    return "";
}

} // namespace bottle
