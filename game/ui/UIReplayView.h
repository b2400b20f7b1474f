#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Tessera::UI {

class RecordView;

// The saved replays, one row each, newest last, and a close button (the
// back key too). Only the rows that fit are shown.
class UIReplayView final : public Common::BaseView {
public:
    struct Row {
        std::string Path;
        std::string Text;
        std::function<void()> Select;
        std::function<void()> Send;
    };
    struct Parts {
        Engine::GameObject* Rows = nullptr;
        // Builds one row under the parent.
        std::function<RecordView&(Engine::GameObject& parent)> Template;
        Engine::Button* ButtonClose = nullptr;
        int MaxRows = 8;
        float RowHeight = 96.0F;
    };

    // Wires the close button; the template calls it once.
    void SetParts(Parts parts);
    // Shows these rows in place of the ones shown.
    void Setup(const std::vector<Row>& rows);
    // Takes the row of that path away; an unknown path is ignored.
    void RemoveRow(const std::string& path);
    std::size_t RowCount() const { return _dictionary.size(); }

private:
    Engine::Handle<Engine::GameObject> _rows;
    std::function<RecordView&(Engine::GameObject& parent)> _template;
    std::map<std::string, Engine::Handle<RecordView>> _dictionary;
    int _maxRows = 8;
    float _rowHeight = 96.0F;
    Engine::CompositeSubscription _rowClicks;
};

}  // namespace Tessera::UI
