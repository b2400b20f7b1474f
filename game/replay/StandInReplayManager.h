/*
 * Implements the replay service without any state: the queries return constants, starting and
 * stopping a recording do nothing, and a request to play a file ends in a logged warning that
 * names it.
 */
#pragma once

#include "engine/core/Log.h"
#include "game/replay/IReplayService.h"

namespace Tessera::Replay {

// Replays until the recorder arrives: switched off, never recording, never playing.
class StandInReplayManager final : public IReplayService {
public:
    bool IsActive() const override { return false; }
    bool IsRecord() const override { return false; }
    void StartRecord() override {}
    void StopRecord() override {}
    bool IsPlaying() const override { return false; }
    void Play(const std::filesystem::path& fileName) override {
        Engine::Log::Warning("Replays cannot be played back in this build: " + fileName.string());
    }
    std::vector<std::filesystem::path> GetSaves() const override { return {}; }
};

}  // namespace Tessera::Replay
