#pragma once

#include "common/messages/IBaseModel.h"
#include "common/messages/IMessage.h"

namespace Messages {

// Base of most messages. Being a model as well lets a message class double as
// the model a new game state is built with.
class BaseMessage : public IMessage, public IBaseModel {
protected:
    BaseMessage() = default;
};

}  // namespace Messages
