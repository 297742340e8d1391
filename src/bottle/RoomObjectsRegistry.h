#pragma once
// RoomObjectsRegistry: the room obstacles and interactive objects as prefab components, each with its
// fields by name, so that room templates under assets/bottle/rooms can furnish rooms with them (see
// docs/bottle-room-objects.md). A look (lampOnMat, microwaveOffMat…) is written as a colour, or as
// {"kind": "Lit"|"Unlit", "colour": …}.

namespace bottle {

/// Registers every room-object component (replacing earlier registrations of the same names).
void RegisterRoomObjectComponents();

} // namespace bottle
