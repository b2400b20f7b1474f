/*
 * Works out an ordered list of candidate folders for a kind of game data and picks the first one
 * that is a folder on disk. Places builds the list, FindPlace walks it, and the finding and
 * reporting methods rest on those two. The executable's folder is fixed when the process-wide
 * instance is made, but the variables and the disk are asked again on every search, so a later
 * call can give another answer.
 */
#include "engine/assets/GameFolders.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {

// Where the link cannot be read the error code is set instead of an exception thrown, and Places
// then leaves out the installed entry.
std::optional<std::filesystem::path> ExecutableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) {
        return std::nullopt;
    }
    return executable.parent_path();
}

std::optional<std::string> ProcessVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable set to nothing counts as unset, so the search moves on instead of trying an empty
    // path.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// Each kind's folder inside the installed data folder.
std::filesystem::path InstalledName(GameFolders::Kind kind) {
    switch (kind) {
    case GameFolders::Kind::Resources:
        return "Resources";
    case GameFolders::Kind::Fonts:
        return "fonts";
    case GameFolders::Kind::Sounds:
        return "sounds";
    }
    return {};
}

}  // namespace

GameFolders::GameFolders(Definition definition) : _definition(std::move(definition)) {}

const GameFolders& GameFolders::ForThisProcess() {
    // Built on the first call and kept until the process exits, so callers may hold the reference.
    static const GameFolders folders({.ExecutableFolder = ExecutableFolder(),
                                      .InstalledData = TESSERA_INSTALLED_DATA_DIR,
                                      .Variables = ProcessVariable,
                                      .BuildResources = TESSERA_BUILD_RESOURCES_DIR,
                                      .BuildFonts = TESSERA_BUILD_FONTS_DIR,
                                      .BuildSounds = TESSERA_BUILD_SOUNDS_DIR});
    return folders;
}

std::string GameFolders::NameOf(Kind kind) {
    switch (kind) {
    case Kind::Resources:
        return "resources";
    case Kind::Fonts:
        return "fonts";
    case Kind::Sounds:
        return "sounds";
    }
    return {};
}

std::string GameFolders::VariableOf(Kind kind) {
    switch (kind) {
    case Kind::Resources:
        return "TESSERA_ASSETS_DIR";
    case Kind::Fonts:
        return "TESSERA_FONTS_DIR";
    case Kind::Sounds:
        return "TESSERA_SOUNDS_DIR";
    }
    return {};
}

std::vector<GameFolders::Place> GameFolders::Places(Kind kind) const {
    std::vector<Place> places;
    if (_definition.ExecutableFolder) {
        // With the executable in /opt/game/bin and data in "../share/tessera", fonts give
        // /opt/game/share/tessera/fonts. The ".." is folded as text, so this works for a folder
        // that does not exist.
        places.push_back(
            {(*_definition.ExecutableFolder / _definition.InstalledData / InstalledName(kind)).lexically_normal(), "installed"});
    }
    const std::string variable = VariableOf(kind);
    // Calling an empty std::function would throw, so a definition without Variables reads as "not
    // set".
    const auto value = _definition.Variables ? _definition.Variables(variable) : std::nullopt;
    // An unset variable still gets its entry, with an empty folder: NotFoundMessage names it and
    // FindPlace skips it.
    places.push_back({value ? std::filesystem::path(*value) : std::filesystem::path(), variable});
    const auto& built = kind == Kind::Resources ? _definition.BuildResources
                        : kind == Kind::Fonts   ? _definition.BuildFonts
                                                : _definition.BuildSounds;
    // Added for every kind and always last; FindOrReport takes the back of the list as its
    // fallback.
    places.push_back({built, "build tree"});
    return places;
}

std::optional<GameFolders::Place> GameFolders::FindPlace(Kind kind) const {
    for (auto& place : Places(kind)) {
        std::error_code error;
        // With the error code, a folder that cannot be examined counts as absent and the search
        // goes on.
        if (!place.Folder.empty() && std::filesystem::is_directory(place.Folder, error)) {
            return std::move(place);
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> GameFolders::Find(Kind kind) const {
    if (auto place = FindPlace(kind)) {
        return std::move(place->Folder);
    }
    return std::nullopt;
}

std::string GameFolders::NotFoundMessage(Kind kind) const {
    std::string message = "The game's " + NameOf(kind) + " are missing; looked in";
    const char* separator = " ";
    for (const auto& place : Places(kind)) {
        message += separator;
        // An unset variable reads "$TESSERA_FONTS_DIR (not set)"; a folder that was tried reads as
        // its path with the origin in brackets.
        message += place.Folder.empty() ? "$" + place.Origin + " (not set)" : place.Folder.string() + " (" + place.Origin + ")";
        separator = ", ";
    }
    return message;
}

std::filesystem::path GameFolders::FindOrReport(Kind kind) const {
    if (auto place = FindPlace(kind)) {
        Log::Info("The game's " + NameOf(kind) + ": " + place->Folder.string() + " (" + place->Origin + ")");
        return std::move(place->Folder);
    }
    Log::Error(NotFoundMessage(kind));
    return Places(kind).back().Folder;
}

}  // namespace Engine
