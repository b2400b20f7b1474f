#include "game/ui/UIReplayController.h"

#include "engine/core/Log.h"
#include "game/replay/IReplayService.h"
#include "game/ui/UIReplayView.h"
#include "game/ui/WindowTypes.h"

#include <filesystem>
#include <system_error>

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
    // The recorder's records, then the player's last games oldest first: the list shows its newest rows last.
    std::vector<std::filesystem::path> files = _replayManager.GetSaves();
    const std::vector<std::filesystem::path> recent = _replayManager.GetRecentGames();
    files.insert(files.end(), recent.rbegin(), recent.rend());
    for (const std::filesystem::path& file : files) {
        const std::string path = file.string();
        rows.push_back({path, file.filename().string(),
                        [this, file] {
                            Close(Common::WindowResult::Undefined);
                            _replayManager.Play(file);
                        },
                        [this, file, path] {
                            if (UIReplayView* list = _view.Get()) {
                                list->RemoveRow(path);
                            }
                            std::error_code error;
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
