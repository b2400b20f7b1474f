#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// The files shipped under one resource folder, found by resource path with the
// extension left off and the case ignored. The folder is indexed once.
class Resources final {
public:
    explicit Resources(std::filesystem::path root);

    // The folder the game's resources ship in (GameFolders: installed, then
    // TESSERA_ASSETS_DIR, then the source tree). The game, its tools,
    // benchmarks and tests all start from here.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return _root; }

    // The file at the path with one of the extensions (".json", ...), tried in order.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath, const std::vector<std::string>& extensions) const;
    // A ".txt", ".json" or ".md" text asset; none with an error line when missing.
    std::optional<std::string> LoadText(std::string_view resourcePath) const;
    // A ".json" config asset, member order kept; none with an error line when
    // missing or not valid JSON.
    std::optional<nlohmann::ordered_json> LoadJson(std::string_view resourcePath) const;

private:
    struct Entry {
        std::string Extension;  // lower case, with the dot
        std::filesystem::path File;
    };

    std::filesystem::path _root;
    std::unordered_map<std::string, std::vector<Entry>> _index;
};

}  // namespace Engine
