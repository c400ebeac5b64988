#pragma once
// The dynamic properties that mark a widget for the accessible interfaces:
// set where a window or card is marked, read where its interface is made.

namespace platform {

inline constexpr char kWindowProperty[] = "memorieAccessibleWindow";
inline constexpr char kCardProperty[] = "memorieAccessibleCard";
inline constexpr char kLeftOutProperty[] = "memorieLeftOutOfTree";
inline constexpr char kGroupProperty[] = "memorieCardGroup";  // the CardGroup of a card

}  // namespace platform
