/*
 * Turns a resource path into its lookup key in one scan, splitting at "/" and checking and
 * lowering each segment as it closes.
 */
#include "engine/assets/ResourcePath.h"

#include <cctype>

namespace Engine {

std::optional<std::string> ResourcePath::Key(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return std::nullopt;
    }
    std::string key;
    key.reserve(path.size());
    std::size_t segmentStart = 0;
    // The index runs one past the end so that the last segment closes like the others:
    // "Sounds//Merge/" gives "sounds/merge", while "a/../b" gives none.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string_view segment = path.substr(segmentStart, i - segmentStart);
            if (segment == ".." || segment == ".") {
                return std::nullopt;
            }
            if (!segment.empty()) {
                if (!key.empty()) {
                    key.push_back('/');
                }
                for (const char c : segment) {
                    // The inner cast keeps negative char values away from std::tolower, which is
                    // undefined for them.
                    key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
                }
            }
            segmentStart = i + 1;
            continue;
        }
        if (path[i] == '\\' || path[i] == '\0') {
            return std::nullopt;
        }
    }
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

}  // namespace Engine
