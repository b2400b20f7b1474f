#pragma once

#include "game/messages/BaseMessage.h"

namespace Tessera::Messages {

// The application was paused (true) or resumed (false).
class ApplicationPauseMessage final : public IMessage {
public:
    explicit ApplicationPauseMessage(bool isPause) : _isPause(isPause) {}
    bool IsPause() const { return _isPause; }

private:
    bool _isPause;
};

class ApplicationQuitMessage final : public IMessage {};

// A full-screen advertisement (an interstitial or a rewarded video) came on
// screen (true) or left it (false); while it is up, game time stands.
class FullScreenAdMessage final : public IMessage {
public:
    explicit FullScreenAdMessage(bool isShown) : _isShown(isShown) {}
    bool IsShown() const { return _isShown; }

private:
    bool _isShown;
};

// Asks the composition root to quit with the exit code.
class CloseApplicationMessage final : public IMessage {
public:
    explicit CloseApplicationMessage(int exitCode) : _exitCode(exitCode) {}
    int ExitCode() const { return _exitCode; }

private:
    int _exitCode;
};

class SystemLoadingCompleteMessage final : public BaseRecordMessage {};

class SystemSettingsClickMessage final : public BaseRecordMessage {};

// The main menu's "open a run": the run code on the clipboard is checked and opened.
class OpenRunClickMessage final : public IMessage {};

// The main menu's info button: restart the tutorial.
class SystemStartTutotialClickMessage final : public BaseRecordMessage {};

}  // namespace Tessera::Messages
