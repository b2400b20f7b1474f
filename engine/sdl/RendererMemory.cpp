#include "engine/sdl/RendererMemory.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int Version = 1;

// The displays remembered, oldest first; empty when there is no file, or none that can be read.
Json ReadDisplays(const DataFolder& folder) {
    const auto text = folder.ReadText(RendererMemory::FileName);
    if (!text) {
        return Json::object();
    }
    Json file = Json::parse(*text, nullptr, false);
    const bool isReadable =
        file.is_object() && file.value("Version", 0) == Version && file.contains("Displays") && file["Displays"].is_object();
    if (isReadable) {
        const Json& displays = file["Displays"];
        const bool isWhole = std::all_of(displays.begin(), displays.end(), [](const Json& answer) {
            return answer.is_object() && answer.contains("Renderer") && answer["Renderer"].is_string() && answer.contains("GlRenderer") &&
                   answer["GlRenderer"].is_string();
        });
        if (isWhole) {
            return displays;
        }
    }
    Log::Warning(std::string("The renderer remembered in ") + std::string(RendererMemory::FileName) +
                 " cannot be read; it is looked at again");
    return Json::object();
}

}  // namespace

RendererMemory::RendererMemory(const DataFolder& folder) : _folder(folder) {}

std::optional<AcceleratedRendererProbe::Answer> RendererMemory::Recall(std::string_view display) const {
    const Json displays = ReadDisplays(_folder);
    const auto known = displays.find(std::string(display));
    if (known == displays.end()) {
        return std::nullopt;
    }
    return AcceleratedRendererProbe::Answer{(*known)["Renderer"].get<std::string>(), (*known)["GlRenderer"].get<std::string>()};
}

bool RendererMemory::Remember(std::string_view display, const AcceleratedRendererProbe::Answer& answer) const {
    Json displays = ReadDisplays(_folder);
    displays.erase(std::string(display));
    while (displays.size() >= MostDisplays) {
        displays.erase(displays.begin());
    }
    displays[std::string(display)] = Json{{"Renderer", answer.Name}, {"GlRenderer", answer.GlRenderer}};
    const Json file{{"Version", Version}, {"Displays", std::move(displays)}};
    return _folder.WriteText(FileName, file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

std::string RendererMemory::CurrentDisplay() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return std::string("driver=") + (driver ? driver : "") + " x11=" + variable("DISPLAY") + " wayland=" + variable("WAYLAND_DISPLAY");
}

}  // namespace Engine
