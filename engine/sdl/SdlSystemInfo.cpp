/*
 * Builds one snapshot of the device from three kinds of source: SDL's own queries, the text files
 * Linux keeps under /sys, /proc and /etc, and uname. The file helpers give empty text or nothing
 * when a file or key is missing, so each value then stays empty or zero, or falls back to another
 * source. Read asks for the platform name first, because the device type, the device name and the
 * vibration support all follow from it.
 */
#include "engine/sdl/SdlSystemInfo.h"

#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

namespace Engine {

namespace {

// The back is cut first, so text made only of blanks is already empty when the front is searched.
// DeviceModel relies on this to lose the joining space when the vendor or the product is missing.
std::string Trimmed(std::string text) {
    const auto isSpace = [](unsigned char letter) { return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r'; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    const auto first = std::find_if_not(text.begin(), text.end(), [&](char letter) { return isSpace(static_cast<unsigned char>(letter)); });
    return std::string(first, text.end());
}

// A file that cannot be opened leaves the line empty, so callers cannot tell a missing file from a
// blank first line.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return Trimmed(line);
}

// The value of the first "key : value" (or key=value) line of a file that starts with the key.
std::optional<std::string> KeyedValue(const char* file, std::string_view key, char separator) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test. With the key "cpu MHz", the line "cpu MHz : 2400.000" gives "2400.000"; a
        // line with the key but no separator is passed over.
        if (line.rfind(key, 0) == 0) {
            const std::size_t at = line.find(separator, key.size());
            if (at != std::string::npos) {
                return Trimmed(line.substr(at + 1));
            }
        }
    }
    return std::nullopt;
}

std::string Unquoted(std::string text) {
    // The size check keeps a lone quote from counting as both ends, where size() - 2 would wrap
    // around.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// Takes the names SDL_GetPlatform returns, so the spelling has to match SDL2's, "Mac OS X"
// included.
std::string DeviceType(std::string_view platform) {
    if (platform == "Android" || platform == "iOS") {
        return "Handheld";
    }
    if (platform == "Linux" || platform == "Windows" || platform == "Mac OS X" || platform == "FreeBSD") {
        return "Desktop";
    }
    return "Unknown";
}

std::string DeviceModel() {
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return Trimmed(vendor + " " + product);
}

// Joins both sources when it has them, as in "Some Linux 12 (Linux 6.1.0 x86_64)", and uses
// whichever one there is otherwise; SDL's platform name is the last resort.
std::string OperatingSystem() {
    std::string text = Unquoted(KeyedValue("/etc/os-release", "PRETTY_NAME", '=').value_or(""));
#if defined(__unix__) || defined(__APPLE__)
    utsname system{};
    if (uname(&system) == 0) {
        const std::string kernel = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
        text = text.empty() ? kernel : fmt::format("{} ({})", text, kernel);
    }
#endif
    return text.empty() ? SDL_GetPlatform() : text;
}

// 0 when the text does not start with a number.
double LeadingNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the start when it read no number. The upper bound keeps the rounded
    // result within an int for ProcessorFrequency, and infinities, NaN and negative values become
    // 0 as well.
    return end != text.c_str() && std::isfinite(value) && value > 0.0 && value < 1e9 ? value : 0.0;
}

int ProcessorFrequency() {
    // The cpufreq file counts in kilohertz, so 3600000 becomes 3600 MHz. /proc/cpuinfo is already
    // in megahertz and is read only when the first gives nothing; with neither, the result is 0.
    const double maximumKilohertz = LeadingNumber(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    if (maximumKilohertz > 0.0) {
        return static_cast<int>(std::lround(maximumKilohertz / 1000.0));
    }
    return static_cast<int>(std::lround(LeadingNumber(KeyedValue("/proc/cpuinfo", "cpu MHz", ':').value_or(""))));
}

// Needs SDL's sensor subsystem running, which Read sees to; the type is known by index without
// opening the sensor.
bool HasSensor(SDL_SensorType type) {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == type) {
            return true;
        }
    }
    return false;
}

// OpenGL renderers name the driver; SDL's other renderers say only which API they draw with.
void ReadGraphics(SDL_Renderer* renderer, SystemInfo& info) {
    SDL_RendererInfo rendererInfo{};
    // Without a renderer the graphics fields keep the values SystemInfo starts with.
    if (!renderer || SDL_GetRendererInfo(renderer, &rendererInfo) != 0) {
        return;
    }
    info.GraphicsDeviceType = rendererInfo.name ? rendererInfo.name : "";
    info.MaxTextureSize = std::max(rendererInfo.max_texture_width, rendererInfo.max_texture_height);
    info.NpotSupport = "Full";  // SDL's renderers take textures of any size
    const bool hasTargets = (rendererInfo.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    info.SupportedRenderTargetCount = hasTargets ? 1 : 0;
    info.SupportsImageEffects = hasTargets;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlVendor = 0x1F00;
    constexpr unsigned int GlRenderer = 0x1F01;
    constexpr unsigned int GlVersion = 0x1F02;
    // The prefix covers SDL's "opengl", "opengles" and "opengles2". glGetString answers for the
    // context current on this thread, so without one the pointer stays null and SDL's own
    // description is used below.
    const auto getString = info.GraphicsDeviceType.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()
                               ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))
                               : nullptr;
    // glGetString returns null on an error, which must not reach the std::string constructor.
    const auto read = [getString](unsigned int name) {
        const unsigned char* text = getString ? getString(name) : nullptr;
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    };
    if (getString) {
        info.GraphicsDeviceName = read(GlRenderer);
        info.GraphicsDeviceVendor = read(GlVendor);
        info.GraphicsDeviceVersion = read(GlVersion);
    } else {
        SDL_version version{};
        // This is the version of the SDL library running, which can differ from the headers the
        // game was built with.
        SDL_GetVersion(&version);
        info.GraphicsDeviceName = fmt::format("SDL {} renderer", info.GraphicsDeviceType);
        info.GraphicsDeviceVendor = "SDL";
        info.GraphicsDeviceVersion = fmt::format("SDL {}.{}.{}", version.major, version.minor, version.patch);
    }
}

}  // namespace

SystemInfo SdlSystemInfo::Read(const SdlPlatform& platform) {
    SystemInfo info;
    info.Platform = SDL_GetPlatform();
    info.DeviceModel = DeviceModel();
    info.DeviceType = DeviceType(info.Platform);
    // Never the name the system goes by: that is often its owner's own name, and the reports leave the device.
    info.DeviceName = info.DeviceType;
    ReadGraphics(platform.Renderer(), info);
    info.OperatingSystem = OperatingSystem();
    info.ProcessorCount = SDL_GetCPUCount();
    info.ProcessorFrequency = ProcessorFrequency();
    info.ProcessorType = KeyedValue("/proc/cpuinfo", "model name", ':').value_or("");
    // SDL counts subsystem starts, so the quit below undoes only this one and leaves sensors
    // running for anyone else who started them. When the start fails, both flags keep their
    // defaults.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        info.SupportsAccelerometer = HasSensor(SDL_SENSOR_ACCEL);
        info.SupportsGyroscope = HasSensor(SDL_SENSOR_GYRO);
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    // Before the audio starts, a windowed game is taken to have a device and a headless one not.
    const char* audio = SDL_GetCurrentAudioDriver();
    // SDL's "dummy" driver discards the sound and "disk" writes it to a file, so neither counts as
    // audio.
    info.SupportsAudio = audio ? std::string_view(audio) != "dummy" && std::string_view(audio) != "disk" : !platform.IsHeadless();
    info.SupportsVibration = info.DeviceType == "Handheld";
    // SDL gives this in megabytes.
    info.SystemMemorySize = SDL_GetSystemRAM();
    return info;
}

}  // namespace Engine
