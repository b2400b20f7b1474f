#pragma once

#include "common/messages/BaseMessage.h"

namespace Messages {

// Base of every message the replay can record and play back.
class BaseRecordMessage : public BaseMessage {
public:
    // Seconds since the previously recorded message; zero on a new message.
    // The replay recorder writes it, playback waits that long in real time.
    float TimeStamp() const { return _timeStamp; }
    void SetTimeStamp(float seconds) { _timeStamp = seconds; }

protected:
    BaseRecordMessage() = default;

private:
    float _timeStamp = 0.0F;
};

}  // namespace Messages
