#pragma once

#include "game/model/IBlockGenerator.h"
#include "game/model/IFieldConfig.h"
#include "game/model/IGameField.h"

namespace Engine {
class IMessagePublisher;
}
namespace Tessera::Configs {
class IGamePlayConfig;
}

namespace Tessera::Model::Field {

// What every generator is built with. All three must outlive the generator.
class BaseBlockGenerator : public IBlockGenerator {
public:
    BaseBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig, Engine::IMessagePublisher& messageBus)
        : _gameField(gameField), _gamePlayConfig(gamePlayConfig), _messageBus(messageBus) {}

protected:
    // The geometry of the grid the lines are made for.
    const IFieldConfig& Geometry() const { return _gameField.Field().Config(); }

    IGameField& _gameField;
    const Configs::IGamePlayConfig& _gamePlayConfig;
    Engine::IMessagePublisher& _messageBus;
};

}  // namespace Tessera::Model::Field
