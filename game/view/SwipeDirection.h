/*
 * Names four swipe directions; a zero-initialised value reads as Undefined.
 */
#pragma once

namespace Tessera::View {

enum class SwipeDirection { Undefined = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

}  // namespace Tessera::View
