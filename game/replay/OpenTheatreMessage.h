#pragma once

#include "common/messages/IMessage.h"
#include "game/replay/ActionRecording.h"

#include <utility>

namespace Tessera::Replay {

// Opens a recording in the replay theatre, wherever the game is: the one way
// in for every caller (a kept game from the list, --replay FILE, a shared
// run, a day's best). The recording must be one these rules can set up (a
// decoded replay file is); one that cannot be set up is refused with a log
// line and the game goes back to the menu.
class OpenTheatreMessage final : public ::Messages::IMessage {
public:
    explicit OpenTheatreMessage(ActionRecording recording) : _recording(std::move(recording)) {}
    const ActionRecording& Recording() const { return _recording; }

private:
    ActionRecording _recording;
};

}  // namespace Tessera::Replay
