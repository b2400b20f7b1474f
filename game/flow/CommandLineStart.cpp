#include "game/flow/CommandLineStart.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/routines/RoutineRunner.h"
#include "common/windows/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowModels.h"

namespace FSM {

namespace Msg = Tessera::Messages;

using namespace Tessera;

CommandLineStart::CommandLineStart(Engine::MessageBus& messageBroker, Common::UIManager& uiManager, Common::IRoutineRunner& routineRunner,
                                   Request request)
    : _messageBroker(messageBroker), _uiManager(uiManager), _routineRunner(routineRunner), _request(request) {}

CommandLineStart::~CommandLineStart() {
    _alive.reset();
}

void CommandLineStart::Start() {
    if (!_request.Mode) {
        return;
    }
    const GamePlay::IGameMode& mode = *_request.Mode;
    _subscriptions += _messageBroker.Receive<Msg::UIOpenWindowMessage>([this](const Msg::UIOpenWindowMessage& message) {
        const auto& model = message.Model();
        if (!model || _uiManager.IsRegistered(model->TypeWindow())) {
            return;
        }
        if (const auto* level = dynamic_cast<const ::UI::Model::LevelUpUIModel*>(model.get())) {
            Engine::Log::Info("Command line: the level " + std::to_string(level->Level()) + " is won, play goes on");
            _routineRunner.StartRoutine(AnswerLater(_alive, _messageBroker, std::make_shared<Msg::ContinueGameRecord>()));
        } else if (const auto* offer = dynamic_cast<const ::UI::Model::UIOfferModel*>(model.get())) {
            Engine::Log::Info("Command line: the offer of " + offer->Consumable()->Uid() + " is skipped");
            _routineRunner.StartRoutine(
                AnswerLater(_alive, _messageBroker,
                            std::make_shared<Msg::OfferResultMessage>(true, Common::ConsumablePair{offer->Consumable()->Uid(), 1})));
        }
    });
    // The continue question comes while the play button is handled.
    Engine::Subscription question = _messageBroker.Receive<Msg::UIOpenWindowMessage>([this,
                                                                                      &mode](const Msg::UIOpenWindowMessage& message) {
        if (dynamic_cast<const ::UI::Model::ContinueGameUIModel*>(message.Model().get())) {
            Engine::Log::Info(std::string("Command line: ") + (_request.IsNewGame ? "a new game" : "the saved game") + " of " +
                              mode.Name());
            _messageBroker.Publish<Msg::StartGameMessage>(_request.IsNewGame, mode);
            // Answered here, the question closes as if its button had been pressed.
            _messageBroker.Publish<Msg::UICloseWindowMessage>(Tessera::UI::WindowTypes::ContinueGame(), Common::WindowResult::Undefined);
        }
    });
    Engine::Log::Info("Command line: play " + mode.Name());
    _messageBroker.Publish<Msg::ButtonPlayClickMessage>(mode, false);
}

Common::Routine CommandLineStart::AnswerLater(std::weak_ptr<bool> alive, Engine::MessageBus& bus, std::shared_ptr<Msg::IMessage> answer) {
    co_await Common::WaitForSeconds{AnswerDelay};
    if (!alive.expired()) {
        bus.Publish(std::move(answer));
    }
}

}  // namespace FSM
