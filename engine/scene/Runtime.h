#pragma once

namespace Engine {

class Application;
class ClipLibrary;
class DataFolder;
class FrameDriver;
class IAnnouncer;
class IClipboard;
class IVibrator;
class IAudioDevice;
class IHttpClient;
class IPreferences;
class IRandom;
class Resources;
class Scene;
class TemplateRegistry;
class TweenManager;
struct SystemInfo;
class WallClock;

// The engine services a game is started with. The engine owns them and they
// outlive the game; the game receives them once, at start-up, and passes on
// what each of its parts needs.
struct Runtime {
    Application& App;
    Scene& World;
    FrameDriver& Frames;
    Resources& Assets;
    TemplateRegistry& Templates;
    DataFolder& Data;
    IPreferences& Preferences;
    IRandom& Random;
    TweenManager& Tweens;
    const WallClock& Calendar;
    // The device, as read when the engine started.
    const SystemInfo& System;
    // HTTP for the game's services; null in a build without it.
    IHttpClient* Http;
    IAudioDevice& Audio;
    ClipLibrary& Sounds;
    // What a screen reader is told.
    IAnnouncer& Announcer;
    // What the device's vibration is asked for.
    IVibrator& Vibrator;
    // The system's clipboard of text.
    IClipboard& Clipboard;
    bool IsHeadless;
};

}  // namespace Engine
