#pragma once

#include "game/model/BaseBlockGenerator.h"

namespace Tessera::Model::Field {

// While a recorded game plays back, its lines come from the recording: this
// generator makes none.
class ReplayBlockGenerator final : public BaseBlockGenerator {
public:
    using BaseBlockGenerator::BaseBlockGenerator;

    CellLines Generate(int /*maxValue*/, int /*countLines*/) override { return {}; }
};

}  // namespace Tessera::Model::Field
