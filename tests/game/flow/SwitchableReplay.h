#pragma once

#include "engine/core/Event.h"
#include "game/replay/IReplayService.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Tessera::Tests {

// A replay service that records nothing and plays back exactly while the
// test's flag says so.
class SwitchableReplay final : public Replay::IReplayService {
public:
    // The flag outlives the service.
    explicit SwitchableReplay(bool& isPlaying) : _isPlaying(isPlaying) {}
    bool IsPlaying() const override { return _isPlaying; }
    bool IsActive() const override { return false; }
    bool IsRecord() const override { return false; }
    void StartRecord() override {}
    void StopRecord() override {}
    bool Play(const std::filesystem::path&) override { return false; }
    std::uint64_t SessionSeed(std::uint64_t proposed) override { return proposed; }
    Engine::Event<>& PlaybackFinished() override { return finished; }
    std::vector<std::filesystem::path> GetSaves() const override { return {}; }
    std::vector<Tessera::Replay::KeptGame> GetRecentGames() const override { return {}; }
    bool HasKeptGames() const override { return false; }

private:
    bool& _isPlaying;
    Engine::Event<> finished;
};

}  // namespace Tessera::Tests
