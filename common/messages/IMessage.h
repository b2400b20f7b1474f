#pragma once

#include "engine/core/IMessage.h"

namespace Messages {

// The game's messages are the engine's, so every bus delivers them.
using IMessage = Engine::IMessage;

}  // namespace Messages
