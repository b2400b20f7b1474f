#pragma once

#include "common/messages/BaseRecordMessage.h"
#include "common/messages/IMessage.h"

namespace Tessera::Messages {

using ::Messages::BaseRecordMessage;
using ::Messages::IMessage;

}  // namespace Tessera::Messages
