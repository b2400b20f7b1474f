#include "engine/sdl/SdlSystemInfo.h"

#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <string>

namespace {

using SdlSystemInfoTest = EngineTests::HeadlessFixture;

// The description of the device goes into exception reports, which leave it: the name the
// system goes by (often its owner's own) is never part of it, only the kind of device.
TEST_F(SdlSystemInfoTest, TheDeviceIsNamedByItsKindNeverByTheNameTheSystemGoesBy) {
    const Engine::SystemInfo info = Engine::SdlSystemInfo::Read(host.GetPlatform());
    EXPECT_EQ(info.DeviceType, "Desktop");
    EXPECT_EQ(info.DeviceName, info.DeviceType);
    std::array<char, 256> hostName{};
    ASSERT_EQ(::gethostname(hostName.data(), hostName.size() - 1), 0);
    EXPECT_NE(info.DeviceName, std::string(hostName.data()));
}

}  // namespace
