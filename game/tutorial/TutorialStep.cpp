#include "game/tutorial/TutorialStep.h"

#include "game/tutorial/ActionFactory.h"

namespace Tessera::Tutorial {

void TutorialStep::Do(const Common::CommandArgs& /*args*/) {
    Run(_data.ActionTypesBefore, true);
}

void TutorialStep::Run(const std::vector<Configs::ActionData>& actions, bool isBefore) {
    _queueDone.Dispose();
    if (actions.empty()) {
        if (isBefore) {
            Run(_data.ActionTypesAfter, false);
        } else {
            OnDone();  // may destroy this step: nothing after it
        }
        return;
    }
    // The list that just ended may be the one raising this call: it goes when the call is over.
    auto finished = std::move(_commands);
    _commands = std::make_unique<Common::ProcessingSequenceCommands>();
    for (const auto& action : actions) {
        _commands->AddCommand(_factory.Create(action.Type, action.Arguments));
    }
    _queueDone = _commands->Completed().Subscribe([this, isBefore](Common::IProcessingCommands&) {
        if (isBefore) {
            Run(_data.ActionTypesAfter, false);
        } else {
            _queueDone.Dispose();
            OnDone();
        }
    });
    _commands->StartExecute();
}

void TutorialStep::ForceFinish() {
    _queueDone.Dispose();
    if (_commands) {
        _commands->ForceFinish();
    }
}

}  // namespace Tessera::Tutorial
