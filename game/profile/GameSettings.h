#pragma once

#include "common/inventory/IInventory.h"
#include "engine/core/IMessageReceiver.h"
#include "engine/core/Subscription.h"
#include "game/profile/IGameSettings.h"

namespace Tessera::Profile {

// The switches are the consumables "SoundOn", "MusicOn", "ReducedMotion",
// "RelaxedPace", "PieceMarks", "HighContrast" and "VibrationOn" (1 on, 0 off), so they are saved with the profile; a profile
// saved before the comfort settings existed has them off. The text size is the consumable
// "TextSize", its count the per cent: none (or a count that is no size) reads 100. The cached copy follows every inventory
// change; Changed follows only the setters.
class GameSettings final : public IGameSettings {
public:
    static constexpr const char* SoundOn = "SoundOn";
    static constexpr const char* MusicOn = "MusicOn";
    static constexpr const char* ReducedMotion = "ReducedMotion";
    static constexpr const char* RelaxedPace = "RelaxedPace";
    static constexpr const char* PieceMarks = "PieceMarks";
    static constexpr const char* HighContrast = "HighContrast";
    static constexpr const char* VibrationOn = "VibrationOn";
    static constexpr const char* TextSize = "TextSize";

    // Both must outlive the settings.
    GameSettings(Common::IInventory& inventory, Engine::IMessageReceiver& receiver);
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    bool IsSoundOn() const override { return _isSoundOn; }
    void SetIsSoundOn(bool value) override;
    bool IsMusicOn() const override { return _isMusicOn; }
    void SetIsMusicOn(bool value) override;
    bool IsReducedMotion() const override { return _isReducedMotion; }
    void SetIsReducedMotion(bool value) override;
    bool IsRelaxedPace() const override { return _isRelaxedPace; }
    void SetIsRelaxedPace(bool value) override;
    bool IsPieceMarks() const override { return _isPieceMarks; }
    void SetIsPieceMarks(bool value) override;
    bool IsHighContrast() const override { return _isHighContrast; }
    void SetIsHighContrast(bool value) override;
    bool IsVibrationOn() const override { return _isVibrationOn; }
    void SetIsVibrationOn(bool value) override;
    int TextSizePercent() const override { return _textSizePercent; }
    // A size that is none of TextSizes is refused with a log line.
    void SetTextSizePercent(int percent) override;
    void Initialize() override;
    Engine::Event<>& Changed() override { return _changed; }

private:
    void Write(const char* uid, bool value);
    void Write(const char* uid, int count);

    Common::IInventory& _inventory;
    Engine::IMessageReceiver& _receiver;
    bool _isSoundOn = false;
    bool _isMusicOn = false;
    bool _isReducedMotion = false;
    bool _isRelaxedPace = false;
    bool _isPieceMarks = false;
    bool _isHighContrast = false;
    bool _isVibrationOn = false;
    int _textSizePercent = 100;
    Engine::Event<> _changed;
    Engine::Subscription _consumables;
};

}  // namespace Tessera::Profile
