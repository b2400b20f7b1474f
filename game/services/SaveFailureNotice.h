#pragma once

#include "engine/core/CompositeSubscription.h"

#include <system_error>

namespace Common {
class IGameLoop;
}
namespace Engine {
class DataFolder;
class IMessagePublisher;
}  // namespace Engine

namespace Tessera {

// Tells the player once a run, in a message window, that progress cannot be
// saved and why, as soon as a write of the data folder has failed (read-only,
// full, gone or not a folder). The game goes on saving as before, silently
// as far as the screen goes: a folder that works again needs no word, and
// one that keeps failing is not worth a window per turn. Checked at the end
// of every frame, after that frame's saves.
class SaveFailureNotice final {
public:
    static constexpr const char* TitleId = "save_failed_title";
    static constexpr const char* ButtonId = "save_failed_ok";

    // Everything given must outlive the notice.
    SaveFailureNotice(const Engine::DataFolder& folder, Engine::IMessagePublisher& windows, Common::IGameLoop& frames);

    // The message's text id for a write's failure.
    static const char* TextIdOf(std::error_code failure);
    bool IsTold() const { return _isTold; }

private:
    void Check();

    const Engine::DataFolder& _folder;
    Engine::IMessagePublisher& _windows;
    Engine::CompositeSubscription _subscriptions;
    bool _isTold = false;
};

}  // namespace Tessera
