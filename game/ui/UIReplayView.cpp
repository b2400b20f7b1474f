/*
 * Builds the visible list of replay rows and takes single rows away. SetParts supplies the parent,
 * the row template and the layout limits, and must run before Setup, which otherwise only clears
 * the list. Setup replaces all rows and records each by path in _dictionary, where RemoveRow finds
 * it.
 */
#include "game/ui/UIReplayView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/RecordView.h"

namespace Tessera::UI {

void UIReplayView::SetParts(Parts parts) {
    _rows = Engine::HandleOf(parts.Rows);
    _template = std::move(parts.Template);
    _maxRows = parts.MaxRows;
    _rowHeight = parts.RowHeight;
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
}

void UIReplayView::Setup(const std::vector<Row>& rows) {
    // Drops the handlers of the old rows before those rows are destroyed.
    _rowClicks.Dispose();
    for (auto& [path, row] : _dictionary) {
        if (RecordView* view = row.Get()) {
            view->GetScene().Destroy(view->GetGameObject());
        }
    }
    _dictionary.clear();
    Engine::GameObject* parent = _rows.Get();
    if (!parent || !_template) {
        return;
    }
    // The newest records are the ones a developer looks for.
    const std::size_t first = rows.size() > static_cast<std::size_t>(_maxRows) ? rows.size() - static_cast<std::size_t>(_maxRows) : 0;
    if (first > 0) {
        Engine::Log::Info("The replay list shows the newest " + std::to_string(_maxRows) + " of " + std::to_string(rows.size()) +
                          " records");
    }
    for (std::size_t i = first; i < rows.size(); ++i) {
        const Row& row = rows[i];
        RecordView& view = _template(*parent);
        view.SetText(row.Text);
        if (row.Select) {
            _rowClicks += view.OnClick.Subscribe(row.Select);
        }
        if (row.Send) {
            _rowClicks += view.OnClickSend.Subscribe(row.Send);
        }
        if (auto* rect = view.GetGameObject().GetComponent<Engine::RectTransform>()) {
            const Engine::Vector2 placed = rect->AnchoredPosition();
            // Offsets count from the first row shown, not from the input index. With a height of
            // 96, the first stays at the template's position and the third sits 192 lower.
            rect->SetAnchoredPosition({placed.X, placed.Y - static_cast<float>(i - first) * _rowHeight});
        }
        // Paths must be unique: a second row with the same path would take over the entry, and
        // RemoveRow could not reach the first.
        _dictionary[row.Path] = view.GetHandle<RecordView>();
    }
}

void UIReplayView::RemoveRow(const std::string& path) {
    const auto found = _dictionary.find(path);
    if (found == _dictionary.end()) {
        return;
    }
    if (RecordView* view = found->second.Get()) {
        // Deactivated first, so the row is hidden even if its destruction takes effect later. The
        // rows below keep their positions.
        view->GetGameObject().SetActive(false);
        view->GetScene().Destroy(view->GetGameObject());
    }
    _dictionary.erase(found);
}

}  // namespace Tessera::UI
