#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/profile/MemoryUserProfile.h"
#include "game/replay/ActionRecording.h"
#include "game/replay/RecordedAction.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Tessera::Replay {

// A game in progress with nothing around it (no screen, no save, no
// tutorial), set up as a recording's header says: its mode, its seed, its
// stock in a profile of its own and, for a continued game, its board. The
// scripted players that make recordings and the checking of recordings both
// play in one, so both see the very game the header describes.
class HeadlessGame final {
public:
    // The rules must outlive the game. Throws std::invalid_argument, saying
    // why, when the header has no mode or its board cannot be loaded.
    HeadlessGame(const GamePlay::PlayRules& rules, const ActionRecording& header);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    GamePlay::PlaySession& Session() { return *_session; }
    const GamePlay::PlaySession& Session() const { return *_session; }
    Profile::MemoryUserProfile& Profile() { return _profile; }
    const Profile::MemoryUserProfile& Profile() const { return _profile; }
    // A booster given from outside the rules, as a video's reward is.
    void Give(const std::string& uid, int count);
    // One recorded action, done as it was when recorded: the session's action, or a gift to the stock.
    void Apply(const RecordedAction& recorded);

    std::uint64_t BoardHash() const;
    int Score() const;
    // The stock a recording of this game starts from, read from a profile.
    static std::map<std::string, int> StockOf(const Configs::IGamePlayConfig& config, const Profile::IUserProfile& profile);

private:
    class Quiet;

    const GamePlay::PlayRules& _rules;
    Engine::MessageBus _bus;
    Profile::MemoryUserProfile _profile{_bus};
    Engine::RandomGenerator _random;
    std::unique_ptr<Quiet> _quiet;
    std::unique_ptr<GamePlay::PlaySession> _session;
};

}  // namespace Tessera::Replay
