/*
 * Builds the replay list from two sources, the recorder's saves and the recent games, and gives
 * each row an action to play its file and one to delete it. The file's path ties things together:
 * it identifies the row in the view and names the file on disk. The delete action reaches the view
 * through a handle that OnClose empties.
 */
#include "game/ui/UIReplayController.h"

#include "engine/core/Log.h"
#include "game/replay/IReplayService.h"
#include "game/ui/UIReplayView.h"
#include "game/ui/WindowTypes.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace Tessera::UI {

UIReplayController::UIReplayController(const Common::UIAggregator& aggregator, Replay::IReplayService& replayManager)
    : Window(aggregator, WindowTypes::Replay(), false), _replayManager(replayManager) {}

void UIReplayController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& /*model*/) {
    UIReplayView* view = CreateView<UIReplayView>("UIReplayView", Common::GUILayer::Windows);
    if (!view) {
        return;
    }
    _view = view->GetHandle<UIReplayView>();
    _viewEvents += view->Close.Subscribe([this] { Close(Common::WindowResult::Undefined); });
    std::vector<UIReplayView::Row> rows;
    // The recorder's records by name, then the player's last games oldest
    // first, by their score and length: the list shows its newest rows last.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const std::filesystem::path& file : _replayManager.GetSaves()) {
        files.emplace_back(file, file.filename().string());
    }
    const std::vector<Replay::KeptGame> recent = _replayManager.GetRecentGames();
    // Walked backwards, as the service gives the newest game first and the list wants it last.
    for (auto game = recent.rbegin(); game != recent.rend(); ++game) {
        // The fraction of a second is cut off, then split into minutes and padded seconds: 125.9
        // gives 2:05. Hours are not split off, so 3725 gives 62:05.
        const auto seconds = static_cast<long long>(game->Seconds);
        // A daily best says its day first.
        files.emplace_back(game->File, fmt::format("{}{}   ({}:{:02})", game->Day.empty() ? "" : game->Day + "   ", game->Score,
                                                   seconds / 60, seconds % 60));
    }
    for (const auto& [listed, text] : files) {
        // A named copy for the handlers below to capture: they run after this method has returned,
        // when the files list no longer exists.
        const std::filesystem::path file = listed;
        const std::string path = file.string();
        rows.push_back({path, text,
                        [this, file] {
                            Close(Common::WindowResult::Undefined);
                            _replayManager.Play(file);
                        },
                        [this, file, path] {
                            // The row goes first, whatever happens to the file, so a failed
                            // deletion shows only in the log.
                            if (UIReplayView* list = _view.Get()) {
                                list->RemoveRow(path);
                            }
                            std::error_code error;
                            // The overload with an error code reports a failure instead of
                            // throwing. It also returns false when the file was already gone, so
                            // the warning covers that case too.
                            if (!std::filesystem::remove(file, error)) {
                                Engine::Log::Warning("The replay " + path + " could not be deleted: " + error.message());
                            }
                        }});
    }
    view->Setup(rows);
}

void UIReplayController::OnClose() {
    _viewEvents.Dispose();
    _view = {};
}

}  // namespace Tessera::UI
