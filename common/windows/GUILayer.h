#pragma once

#include <cstdint>

namespace Common {

// The layer container a window's view is placed in.
enum class GUILayer : std::int32_t {
    Undefined = 0,  // the view stays at the scene root
    Windows = 1,
    Loader = 2,
    TopWindows = 3,
    Modal = 4,
};

}  // namespace Common
