#pragma once

#include "engine/audio/SdlAudioDevice.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace Tessera::Tests {

// SDL's disk audio driver writing the device's output to a file, and the file
// read back once the device has closed. Construct it before the device opens:
// it chooses the driver for the whole process.
//
// Frames are counted as the device's MixedFrames counts them, so a test can
// note MixedFrames() when it changes something and look at exactly what was
// mixed after. The driver writes silence of its own only while the device is
// still paused on opening, before anything was mixed; that lead is the
// difference between the file's length and the frames mixed, known once the
// device has closed.
class DiskAudioOutput final {
public:
    using Frame = std::int64_t;
    static constexpr int Channels = Engine::SdlAudioDevice::OutputChannels;

    DiskAudioOutput() : _file(_folder.Path() / "output.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        // A couple of milliseconds per block of about twelve: faster than real time, not a flood.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }

    static Frame Seconds(double seconds) { return static_cast<Frame>(seconds * Engine::SdlAudioDevice::SampleRate); }

    // Until the device has mixed `frames` frames since it opened. A device
    // that stops mixing fails the test rather than hanging it.
    static bool WaitForMixed(const Engine::SdlAudioDevice& device, Frame frames) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (device.MixedFrames() < frames) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ADD_FAILURE() << "the device mixed " << device.MixedFrames() << " frames, not " << frames;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Closes the device and reads everything it wrote.
    void Finish(Engine::SdlAudioDevice& device) {
        const Frame mixed = device.MixedFrames();
        device.Close();
        std::ifstream in(_file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        _samples.resize(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), _samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(_samples.data()));
        const Frame written = static_cast<Frame>(_samples.size()) / Channels;
        _lead = written - mixed;
        ASSERT_GE(_lead, 0) << "the file holds less than was mixed";
    }

    Frame MixedTotal() const { return static_cast<Frame>(_samples.size()) / Channels - _lead; }

    // Root mean square of both channels over the frames, 0 to 1 of full scale.
    double Rms(Frame from, Frame count) const {
        double sum = 0.0;
        std::size_t n = 0;
        ForEach(from, count, [&](std::int16_t sample) {
            sum += static_cast<double>(sample) * sample;
            ++n;
        });
        return n == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(n)) / 32768.0;
    }

    // The largest sample of the frames, 0 to 32768.
    int Peak(Frame from, Frame count) const {
        int peak = 0;
        ForEach(from, count, [&](std::int16_t sample) { peak = std::max(peak, std::abs(static_cast<int>(sample))); });
        return peak;
    }

private:
    template <class F>
    void ForEach(Frame from, Frame count, F&& visit) const {
        const Frame first = std::clamp<Frame>(from + _lead, 0, static_cast<Frame>(_samples.size()) / Channels);
        const Frame last = std::clamp<Frame>(from + _lead + count, first, static_cast<Frame>(_samples.size()) / Channels);
        for (Frame i = first * Channels; i < last * Channels; ++i) {
            visit(_samples[static_cast<std::size_t>(i)]);
        }
    }

    TempFolder _folder;
    std::filesystem::path _file;
    std::vector<std::int16_t> _samples;
    Frame _lead = 0;
};

}  // namespace Tessera::Tests
