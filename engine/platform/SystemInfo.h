#pragma once

#include <string>

namespace Engine {

// What the platform tells about the device the game runs on, read once at
// start-up. A value the platform cannot tell is empty, 0 or false: a desktop
// has no accelerometer, and SDL's renderer reports no graphics memory.
struct SystemInfo {
    std::string Platform;  // SDL's platform name: "Linux", "Android", "iOS", ...
    std::string DeviceModel;
    std::string DeviceName;  // the device's kind, as DeviceType: never the name its owner gave it
    std::string DeviceType;  // "Desktop", "Handheld" or "Unknown"
    int GraphicsDeviceId = 0;
    std::string GraphicsDeviceName;
    std::string GraphicsDeviceType;  // the renderer's API: "opengl", "opengles2", "software", ...
    std::string GraphicsDeviceVendor;
    int GraphicsDeviceVendorId = 0;
    std::string GraphicsDeviceVersion;
    int GraphicsMemorySize = 0;  // megabytes
    bool IsGraphicsMultiThreaded = false;
    int GraphicsShaderLevel = 0;
    int MaxTextureSize = 0;
    std::string NpotSupport;  // "None", "Restricted" or "Full"
    std::string OperatingSystem;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0;  // megahertz
    std::string ProcessorType;
    int SupportedRenderTargetCount = 0;
    bool Supports2DArrayTextures = false;
    bool Supports3DTextures = false;
    bool SupportsAccelerometer = false;
    bool SupportsAudio = false;
    bool SupportsComputeShaders = false;
    bool SupportsGyroscope = false;
    bool SupportsImageEffects = false;
    bool SupportsInstancing = false;
    bool SupportsLocationService = false;
    bool SupportsMotionVectors = false;
    bool SupportsRawShadowDepthSampling = false;
    bool SupportsRenderToCubemap = false;
    bool SupportsShadows = false;
    bool SupportsSparseTextures = false;
    bool SupportsVibration = false;
    int SystemMemorySize = 0;  // megabytes
};

}  // namespace Engine
