#pragma once

#include "common/messages/IBaseModel.h"
#include "game/flow/MainMenuModel.h"
#include "game/replay/ActionRecording.h"

#include <utility>

namespace FSM {

// What the replay theatre is started with: the recording to show, and the
// menu's services to go back with. The services outlive every state.
class TheatreModel final : public Messages::IBaseModel {
public:
    TheatreModel(Tessera::Replay::ActionRecording recording, MainMenuModel menu) : _recording(std::move(recording)), _menu(menu) {}

    const Tessera::Replay::ActionRecording& Recording() const { return _recording; }
    const MainMenuModel& Menu() const { return _menu; }

private:
    Tessera::Replay::ActionRecording _recording;
    MainMenuModel _menu;
};

}  // namespace FSM
