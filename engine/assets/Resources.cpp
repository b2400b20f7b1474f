/*
 * Indexes the files under a root folder once, in the constructor, and answers lookups from that
 * index. Find maps a resource path to a file, and LoadText and LoadJson read the file it gives.
 * The index is not refreshed, so a file added later is not found, while contents are read from
 * disk at each load.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/GameFolders.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {
std::string Lower(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which bytes above
    // 127 are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

std::filesystem::path Resources::DefaultRoot() {
    return GameFolders::ForThisProcess().FindOrReport(GameFolders::Kind::Resources);
}

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(_root, std::filesystem::directory_options::skip_permission_denied, error);
    // An unreadable root leaves the index empty, so the object stays usable but finds nothing.
    if (error) {
        Log::Error("Resource folder cannot be read: " + _root.string() + " (" + error.message() + ")");
        return;
    }
    for (const auto end = std::filesystem::recursive_directory_iterator(); it != end; it.increment(error)) {
        if (error) {
            Log::Error("Resource folder listing stopped: " + error.message());
            break;
        }
        // Folders get no entry of their own; the iterator still descends into them.
        if (!it->is_regular_file(error)) {
            continue;
        }
        // The listing's paths are the root's with a tail: the tail is the name. (Resolving links,
        // as std::filesystem::relative does, costs a few system calls a file, which the browser's
        // file system answers slowly.)
        const auto relative = it->path().lexically_relative(_root);
        auto withoutExtension = relative;
        // Only the last extension goes: "Configs/GamePlayConfig.json" is filed as
        // "configs/gameplayconfig" with ".json" kept in the entry, and "a.b.json" as "a.b".
        withoutExtension.replace_extension();
        const auto key = ResourcePath::Key(withoutExtension.generic_string());
        if (key) {
            // Files that differ only in extension or letter case share one key, hence a list of
            // entries.
            _index[*key].push_back({Lower(relative.extension().string()), it->path()});
        }
    }
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath, const std::vector<std::string>& extensions) const {
    const auto key = ResourcePath::Key(resourcePath);
    if (!key) {
        return std::nullopt;
    }
    const auto found = _index.find(*key);
    if (found == _index.end()) {
        return std::nullopt;
    }
    // The caller's order of extensions outranks the order of the listing: asked for ".txt" then
    // ".json", a name that has both gives the ".txt".
    for (const auto& extension : extensions) {
        const auto wanted = Lower(extension);
        for (const auto& entry : found->second) {
            if (entry.Extension == wanted) {
                return entry.File;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) const {
    const auto file = Find(resourcePath, {".txt", ".json", ".md"});
    if (!file) {
        Log::Error("Resource not found: " + std::string(resourcePath));
        return std::nullopt;
    }
    std::ifstream stream(*file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // Reading through the buffer leaves the stream's own state alone, so this catches a file that
    // did not open. An empty file passes and gives an empty string.
    if (!stream.good() && !stream.eof()) {
        Log::Error("Resource cannot be read: " + file->string());
        return std::nullopt;
    }
    return text.str();
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view resourcePath) const {
    const auto file = Find(resourcePath, {".json"});
    if (!file) {
        Log::Error("Config asset not found: " + std::string(resourcePath));
        return std::nullopt;
    }
    std::ifstream stream(*file, std::ios::binary);
    // The last argument turns exceptions off: bad input comes back as a discarded value, tested
    // below.
    auto parsed = nlohmann::ordered_json::parse(stream, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("Config asset is not valid JSON: " + std::string(resourcePath));
        return std::nullopt;
    }
    return parsed;
}

}  // namespace Engine
