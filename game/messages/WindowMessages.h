#pragma once

#include "common/messages/WindowMessages.h"

// The window manager's messages belong to the shared framework; they are named
// here too so the whole catalogue reads from one namespace.
namespace Tessera::Messages {

using ::Messages::UICloseAllWindowsMessage;
using ::Messages::UIClosedWindowMessage;
using ::Messages::UICloseWindowMessage;
using ::Messages::UIClosingWindowMessage;
using ::Messages::UIOpenedWindowMessage;
using ::Messages::UIOpenWindowMessage;

}  // namespace Tessera::Messages
