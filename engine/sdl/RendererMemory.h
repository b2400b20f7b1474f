#pragma once

#include "engine/sdl/AcceleratedRendererProbe.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder;

// What the renderer probe answered on earlier starts, by display and video
// driver, in a file of the data folder: a later start on the same display
// chooses its renderer at once instead of paying for the probe again. A file
// that cannot be read as one is ignored with one line and written anew.
class RendererMemory final {
public:
    static constexpr std::string_view FileName = "renderer.json";
    // Displays kept; the one remembered longest ago goes first.
    static constexpr std::size_t MostDisplays = 8;

    // The folder must outlive the memory.
    explicit RendererMemory(const DataFolder& folder);

    std::optional<AcceleratedRendererProbe::Answer> Recall(std::string_view display) const;
    // False (with an error line) when the file cannot be written.
    bool Remember(std::string_view display, const AcceleratedRendererProbe::Answer& answer) const;

    // The display this process would open its window on and the video driver asked for, as SDL
    // reads them from the environment before it starts.
    static std::string CurrentDisplay();

private:
    const DataFolder& _folder;
};

}  // namespace Engine
