#pragma once

#include "game/profile/IReplayManager.h"
#include "game/profile/ITutorialManager.h"
#include "game/profile/MemoryUserProfile.h"

#include <memory>

namespace Tessera::Coach {

// The tutorial as a returning player has it: done.
class NoTutorial final : public Tutorial::ITutorialManager {
public:
    bool IsActiveTutorial() const override { return false; }
    bool CanCapture(int /*cellIndex*/) const override { return true; }
};

// Nothing is ever played back.
class NoReplay final : public Replay::IReplayManager {
public:
    bool IsPlaying() const override { return false; }
    bool IsRecord() const override { return false; }
    std::uint64_t SessionSeed(std::uint64_t proposed) override { return proposed; }
};

using MemoryProfile = Profile::MemoryUserProfile;

}  // namespace Tessera::Coach
