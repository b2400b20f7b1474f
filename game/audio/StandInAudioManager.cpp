/*
 * Logs and counts audio requests without playing them: the constructor subscribes to settings
 * changes, each of which logs the switches through Initialize, and to play messages.
 */
#include "game/audio/StandInAudioManager.h"

#include "engine/core/Log.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/profile/IGameSettings.h"

namespace Tessera::Audio {

StandInAudioManager::StandInAudioManager(Profile::IGameSettings& settings) : _settings(settings) {
    _subscriptions += _settings.Changed().Subscribe([this] { Initialize(); });
    _subscriptions += Messages::PlayAudioClipMessage::Receive([this](const Messages::PlayAudioClipMessage& message) {
        // Counts every message, music and null configs included; the null check below comes first
        // because a message may carry no config.
        ++_requests;
        if (message.Config() && message.Config()->IsLoop()) {
            Engine::Log::Info("Stand-in audio: music " + message.Config()->Name() + " is not played in this build");
        }
    });
}

void StandInAudioManager::Initialize() {
    Engine::Log::Info(std::string("Stand-in audio: sound ") + (_settings.IsSoundOn() ? "on" : "off") + ", music " +
                      (_settings.IsMusicOn() ? "on" : "off"));
}

}  // namespace Tessera::Audio
