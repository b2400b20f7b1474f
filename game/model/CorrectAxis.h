#pragma once

namespace Tessera::Model::Field {

// Which axis of a near placement is snapped to the grid; the other follows the finger.
enum class CorrectAxis {
    Undefined = 0,  // both
    CorrectX = 1,
    CorrectY = 2,
};

}  // namespace Tessera::Model::Field
