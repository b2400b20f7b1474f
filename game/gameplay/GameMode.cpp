/*
 * Keeps one shared object for each play mode, built on first request and alive until the program
 * ends, so callers can compare modes by address. Lookup by name goes through the same accessors
 * and returns those very objects.
 */
#include "game/gameplay/GameMode.h"

namespace Tessera::GamePlay {

const std::string& GameModeStage::Name() const {
    static const std::string name = "Stage";
    return name;
}

const std::string& GameModeEndless::Name() const {
    static const std::string name = "Endless";
    return name;
}

const std::string& GameModeDaily::Name() const {
    static const std::string name = "Daily";
    return name;
}

// Returns the shared endless object itself, so an address comparison with GameMode::Endless()
// holds.
const IGameMode& GameModeDaily::Rules() const {
    return GameMode::Endless();
}

const IGameMode& GameMode::Stage() {
    static const GameModeStage stage;
    return stage;
}

const IGameMode& GameMode::Endless() {
    static const GameModeEndless endless;
    return endless;
}

const IGameMode& GameMode::Daily() {
    static const GameModeDaily daily;
    return daily;
}

// The match is exact and case-sensitive: "daily" gives null.
const IGameMode* GameMode::FindByName(std::string_view name) {
    for (const IGameMode* mode : {&Stage(), &Endless(), &Daily()}) {
        if (mode->Name() == name) {
            return mode;
        }
    }
    return nullptr;
}

}  // namespace Tessera::GamePlay
