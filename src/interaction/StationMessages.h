#pragma once

// The messages an Item sends to its station on the scene object "SceneManager": the one spelling
// of each name, used by the sender and by the station's registration, so a typo fails the build.
namespace StationMessage {
inline constexpr char kSetSelectedItem[] = "SetSelectedItem";        // with the item picked up
inline constexpr char kItemReleased[] = "ItemReleased";              // with the item let go
inline constexpr char kItemOnTriggerEnter[] = "ItemOnTriggerEnter";  // with the object touched
inline constexpr char kItemOnTriggerExit[] = "ItemOnTriggerExit";    // with the object left
}  // namespace StationMessage
