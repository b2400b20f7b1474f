#pragma once

#include "common/messages/IMessage.h"

namespace Tessera::Replay {

// The theatre's film reached the end of its recording for the first time
// (a run opened from the command line ends there).
class TheatreEndedMessage final : public ::Messages::IMessage {};

}  // namespace Tessera::Replay
