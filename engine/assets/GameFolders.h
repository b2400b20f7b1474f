#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Finds the folders the game's files ship in, by one rule for every kind of
// file, first that is a folder wins:
//   1. the installed layout, relative to the executable (share/tessera/<kind>
//      beside bin/), so an installed or moved game reads its own copy;
//   2. the kind's environment variable (TESSERA_ASSETS_DIR, TESSERA_FONTS_DIR,
//      TESSERA_SOUNDS_DIR);
//   3. the folder of the build tree the executable was built from, for a
//      developer's build (and the packed folders of the web build).
// When none is a folder, one error line names the kind and every place looked at.
class GameFolders final {
public:
    enum class Kind { Resources, Fonts, Sounds };

    // The value of an environment variable; none when unset or empty.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    struct Definition {
        // None where the executable's own path is unknown (the browser).
        std::optional<std::filesystem::path> ExecutableFolder{};
        // The installed data folder, relative to the executable's ("../share/tessera").
        std::filesystem::path InstalledData{};
        Environment Variables{};
        std::filesystem::path BuildResources{};
        std::filesystem::path BuildFonts{};
        std::filesystem::path BuildSounds{};
    };

    struct Place {
        // Empty when an environment variable is unset.
        std::filesystem::path Folder;
        // Where the place comes from, for the message: "installed", "TESSERA_FONTS_DIR", "build tree".
        std::string Origin;
    };

    explicit GameFolders(Definition definition);

    // This process's: its executable (/proc/self/exe), its environment, and the
    // folders compiled into this build.
    static const GameFolders& ForThisProcess();

    // Every place looked at for the kind, in order.
    std::vector<Place> Places(Kind kind) const;
    // The first place that is a folder; none when no place is.
    std::optional<std::filesystem::path> Find(Kind kind) const;
    // The one line for a kind found nowhere: what was wanted and every place looked at.
    std::string NotFoundMessage(Kind kind) const;
    // Find, with an information line naming the folder and where it comes
    // from; else the error line and the build tree's folder, so that what the
    // caller then misses is reported as before.
    std::filesystem::path FindOrReport(Kind kind) const;

    static std::string NameOf(Kind kind);
    static std::string VariableOf(Kind kind);

private:
    std::optional<Place> FindPlace(Kind kind) const;

    Definition _definition;
};

}  // namespace Engine
