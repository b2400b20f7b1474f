#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class DataFolder;
}
namespace Tessera::Model::Field {
class IFieldConfig;
}

namespace Tessera::Replay {

// The player's last games, always kept as seed-and-actions replays in the
// data folder ("last-000042.replay", numbered as they came), so any of them
// can be watched again. A game hands over its recording as it goes on; the
// newest version of a game replaces its file. Only the newest Kept are
// kept: older ones of this very naming are deleted once the newest is
// written, and nothing else in the folder (a recording the player named or
// the recorder wrote) is ever touched.
class RecentGames final {
public:
    static constexpr std::size_t Kept = 10;
    static constexpr std::string_view Pattern = "last-*.replay";

    // Both must outlive the keeper.
    RecentGames(const Engine::DataFolder& folder, const Model::Field::IFieldConfig& grid);

    // A game's recording so far. A text that is no recording of a game on
    // this grid, or a game with nothing done yet, is not kept (a log line for the first).
    void Keep(std::string_view text);
    // The kept games' file names, newest first.
    std::vector<std::string> Names() const;

    // The number of a name of this keeper's, none for any other name.
    static std::optional<std::uint64_t> NumberOf(std::string_view name);

private:
    std::vector<std::pair<std::uint64_t, std::string>> Numbered() const;
    void Prune() const;

    const Engine::DataFolder& _folder;
    const Model::Field::IFieldConfig& _grid;
    // The file of the game last kept, and what tells it apart from the next.
    std::string _lastName;
    std::string _lastIdentity;
};

}  // namespace Tessera::Replay
