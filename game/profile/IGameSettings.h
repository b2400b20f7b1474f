#pragma once

#include "engine/core/Event.h"

#include <array>

namespace Tessera::Profile {

// The player's switches: sound effects and music, and the comfort settings.
class IGameSettings {
public:
    static constexpr float RelaxedPaceFactor = 1.5F;
    // The text sizes a player can choose, in per cent of the designed size, in the order they are offered.
    static constexpr std::array<int, 3> TextSizes{100, 125, 150};

    virtual ~IGameSettings() = default;

    virtual bool IsSoundOn() const = 0;
    virtual void SetIsSoundOn(bool value) = 0;
    virtual bool IsMusicOn() const = 0;
    virtual void SetIsMusicOn(bool value) = 0;
    // Fewer and shorter movements: no bursts, no pulsing, short straight glides.
    virtual bool IsReducedMotion() const = 0;
    virtual void SetIsReducedMotion(bool value) = 0;
    // Lines rise at RelaxedPaceFactor times the interval; such games are kept
    // apart (no best score, marked in the analytics). A game keeps the pace it started with.
    virtual bool IsRelaxedPace() const = 0;
    virtual void SetIsRelaxedPace(bool value) = 0;
    // Every piece carries a shape for its value, so no rule depends on its colour alone.
    virtual bool IsPieceMarks() const = 0;
    virtual void SetIsPieceMarks(bool value) = 0;
    // The board drawn in darker cells with a light rim, every piece outlined.
    virtual bool IsHighContrast() const = 0;
    virtual void SetIsHighContrast(bool value) = 0;
    // A short vibration on a merge and on a new line, where the device has one.
    virtual bool IsVibrationOn() const = 0;
    virtual void SetIsVibrationOn(bool value) = 0;
    // Every text's size, one of TextSizes: the windows and the HUD grow with it.
    virtual int TextSizePercent() const = 0;
    virtual void SetTextSizePercent(int percent) = 0;
    // Reads every switch again from where they are kept.
    virtual void Initialize() = 0;
    // Raised after a switch was set through the settings, and only then.
    virtual Engine::Event<>& Changed() = 0;
};

}  // namespace Tessera::Profile
