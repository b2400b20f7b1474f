/*
 * Polls the data folder at each late tick and turns the first write failure it sees into a log
 * warning and a message window. The error code picks the window's text, and a flag that is not
 * reset keeps later failures quiet.
 */
#include "game/services/SaveFailureNotice.h"

#include "common/loop/IGameLoop.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/messages/Messages.h"
#include "game/ui/WindowModels.h"

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace Tessera {

SaveFailureNotice::SaveFailureNotice(const Engine::DataFolder& folder, Engine::IMessagePublisher& windows, Common::IGameLoop& frames)
    : _folder(folder), _windows(windows) {
    _subscriptions += frames.LateTick().Subscribe([this](Common::IGameLoop&) { Check(); });
}

const char* SaveFailureNotice::TextIdOf(std::error_code failure) {
    // Error numbers with the same meaning for the player share a text: a full disk, a used-up
    // quota and a file too large all give "save_failed_full".
    switch (failure.value()) {
    case EROFS:
    case EACCES:
    case EPERM:
        return "save_failed_read_only";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "save_failed_full";
    case ENOENT:
    case ENOTDIR:
        return "save_failed_no_folder";
    default:
        return "save_failed_other";
    }
}

void SaveFailureNotice::Check() {
    const std::error_code failure = _folder.TakeWriteFailure();
    if (!failure || _isTold) {
        return;
    }
    // Set before publishing, so a Check reached while the window opens cannot open a second one.
    _isTold = true;
    Engine::Log::Warning("Progress cannot be saved (" + failure.message() + "): the player is told once, and saving goes on trying");
    _windows.Publish<Messages::UIOpenWindowMessage>(std::make_shared<::UI::Model::MessageWindowModel>(
        TitleId, TextIdOf(failure), std::vector<::UI::Model::MessageWindowModel::ButtonData>{{ButtonId, nullptr}}));
}

}  // namespace Tessera
