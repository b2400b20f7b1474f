#pragma once

#include "common/inventory/ConsumablePair.h"
#include "game/gameplay/IGameMode.h"
#include "game/messages/BaseMessage.h"
#include "game/messages/UserChoose.h"

#include <functional>
#include <string>
#include <utility>

namespace Tessera::Messages {

// Use one of the booster with that consumable uid.
class UseBoosterMessage final : public IMessage {
public:
    explicit UseBoosterMessage(std::string consumableUid) : _consumableUid(std::move(consumableUid)) {}
    const std::string& ConsumableUid() const { return _consumableUid; }

private:
    std::string _consumableUid;
};

// Earn one more of the booster by watching a rewarded video.
class AddBoosterMessage final : public IMessage {
public:
    explicit AddBoosterMessage(std::string consumableUid) : _consumableUid(std::move(consumableUid)) {}
    const std::string& ConsumableUid() const { return _consumableUid; }

private:
    std::string _consumableUid;
};

// The freeze booster started (true) or ended (false).
class AppliedBoostMessage final : public IMessage {
public:
    AppliedBoostMessage(bool isApplied, std::string consumableUid) : _isApplied(isApplied), _consumableUid(std::move(consumableUid)) {}
    bool IsApplied() const { return _isApplied; }
    const std::string& ConsumableUid() const { return _consumableUid; }

private:
    bool _isApplied;
    std::string _consumableUid;
};

// The player's answer to the offer to continue a lost game after a video.
class AdsSkipMessage final : public IMessage {
public:
    explicit AdsSkipMessage(Messages::UserChoose userChoose) : _userChoose(userChoose) {}
    Messages::UserChoose UserChoose() const { return _userChoose; }

private:
    Messages::UserChoose _userChoose;
};

// Not enough of a consumable: a rewarded video under the placement grants Count more.
class InsufficientResourcesMessage final : public BaseRecordMessage {
public:
    InsufficientResourcesMessage(std::string uid, int count, std::string placement)
        : _uid(std::move(uid)), _count(count), _placement(std::move(placement)) {}
    const std::string& Uid() const { return _uid; }
    int Count() const { return _count; }
    const std::string& Placement() const { return _placement; }

private:
    std::string _uid;
    int _count;
    std::string _placement;
};

// Show an interstitial advertisement under the placement, then run the callback.
class InterstitialMessage final : public BaseRecordMessage {
public:
    InterstitialMessage(std::string placement, std::function<void()> callBack)
        : _placement(std::move(placement)), _callBack(std::move(callBack)) {}
    const std::string& Placement() const { return _placement; }
    // May be empty.
    const std::function<void()>& CallBack() const { return _callBack; }

private:
    std::string _placement;
    std::function<void()> _callBack;
};

// The offer window's answer: skipped, or taken with the count it grants.
class OfferResultMessage final : public BaseRecordMessage {
public:
    OfferResultMessage(bool isSkip, Common::ConsumablePair consumableData) : _isSkip(isSkip), _consumableData(std::move(consumableData)) {}
    bool IsSkip() const { return _isSkip; }
    const Common::ConsumablePair& ConsumableData() const { return _consumableData; }

private:
    bool _isSkip;
    Common::ConsumablePair _consumableData;
};

class CheckRateUsMessage final : public BaseRecordMessage {
public:
    explicit CheckRateUsMessage(const GamePlay::IGameMode& mode) : _mode(&mode) {}
    const GamePlay::IGameMode& Mode() const { return *_mode; }

private:
    const GamePlay::IGameMode* _mode;
};

}  // namespace Tessera::Messages
