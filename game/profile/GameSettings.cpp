/*
 * Keeps a cached copy of the player's settings, so the getters answer without asking the
 * inventory, where each setting is stored as a consumable count. Every UpdateConsumablesMessage
 * rereads the whole copy through Initialize. The setters go the other way: they change the copy,
 * store the count through Write, and Write then raises Changed.
 */
#include "game/profile/GameSettings.h"

#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <algorithm>

namespace Tessera::Profile {

GameSettings::GameSettings(Common::IInventory& inventory, Engine::IMessageReceiver& receiver)
    : _inventory(inventory),
      _receiver(receiver),
      _consumables(
          _receiver.Receive<Messages::UpdateConsumablesMessage>([this](const Messages::UpdateConsumablesMessage&) { Initialize(); })) {}

void GameSettings::Initialize() {
    _isSoundOn = _inventory.GetConsumableCount(SoundOn) > 0;
    _isMusicOn = _inventory.GetConsumableCount(MusicOn) > 0;
    _isReducedMotion = _inventory.GetConsumableCount(ReducedMotion) > 0;
    _isRelaxedPace = _inventory.GetConsumableCount(RelaxedPace) > 0;
    _isPieceMarks = _inventory.GetConsumableCount(PieceMarks) > 0;
    _isHighContrast = _inventory.GetConsumableCount(HighContrast) > 0;
    _isVibrationOn = _inventory.GetConsumableCount(VibrationOn) > 0;
    const int kept = _inventory.GetConsumableCount(TextSize);
    const bool isSize = std::find(TextSizes.begin(), TextSizes.end(), kept) != TextSizes.end();
    // A count of 0 means no size was stored and falls back to 100 without a warning; 110 falls
    // back too, but is logged. The stored count itself is left alone.
    if (!isSize && kept != 0) {
        Engine::Log::Warning(fmt::format("Text size {} % is none the game offers; texts are shown at 100 %", kept));
    }
    _textSizePercent = isSize ? kept : TextSizes.front();
}

void GameSettings::SetIsSoundOn(bool value) {
    // The copy changes before Write, so whoever Changed calls can already read the new value.
    _isSoundOn = value;
    Write(SoundOn, value);
}

void GameSettings::SetIsMusicOn(bool value) {
    _isMusicOn = value;
    Write(MusicOn, value);
}

void GameSettings::SetIsReducedMotion(bool value) {
    _isReducedMotion = value;
    Write(ReducedMotion, value);
}

void GameSettings::SetIsRelaxedPace(bool value) {
    _isRelaxedPace = value;
    Write(RelaxedPace, value);
}

void GameSettings::SetIsPieceMarks(bool value) {
    _isPieceMarks = value;
    Write(PieceMarks, value);
}

void GameSettings::SetIsHighContrast(bool value) {
    _isHighContrast = value;
    Write(HighContrast, value);
}

void GameSettings::SetIsVibrationOn(bool value) {
    _isVibrationOn = value;
    Write(VibrationOn, value);
}

void GameSettings::SetTextSizePercent(int percent) {
    if (std::find(TextSizes.begin(), TextSizes.end(), percent) == TextSizes.end()) {
        Engine::Log::Warning(fmt::format("Text size {} % is none the game offers; the size stays {} %", percent, _textSizePercent));
        // Returning before Write leaves the copy and the inventory as they were and raises no
        // Changed.
        return;
    }
    _textSizePercent = percent;
    Write(TextSize, percent);
}

void GameSettings::Write(const char* uid, bool value) {
    // The int result of the conditional picks the count overload; passing the bool on would call
    // this function again without end.
    Write(uid, value ? 1 : 0);
}

void GameSettings::Write(const char* uid, int count) {
    _inventory.UpdateConsumables({{uid, count}});
    _changed.Raise();
}

}  // namespace Tessera::Profile
