/*
 * Translates between drag actions and the records of a recorded game. For the player's own drags,
 * ByHand passes the action to _act and, once it is taken, Publish puts the matching record on the
 * bus. In a playback the constructor subscribes to the same records, and OnCapture, OnMove and
 * OnDrop rebuild actions from them for _act. One object works in one direction only, fixed by
 * _isPlayback at construction.
 */
#include "game/flow/DragRecords.h"

#include "engine/core/MessageBus.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Records.h"
#include "game/model/GameField.h"
#include "game/model/IField.h"
#include "game/view/IGameView.h"

#include <utility>

namespace FSM {

using Tessera::GamePlay::PlayAction;
namespace Msg = Tessera::Messages;

namespace {

// Each comparison counts as 0 or 1, so -7 gives 0 - 1 = -1 and 0 gives 0.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

DragRecords::DragRecords(bool isPlayback, Engine::MessageBus& bus, const Tessera::GamePlay::PlaySession& session,
                         const Tessera::View::IGameView& view, ActionPath act)
    : _isPlayback(isPlayback), _bus(bus), _session(session), _view(view), _act(std::move(act)) {
    // In the player's own game nothing is subscribed; otherwise the records ByHand publishes would
    // come back and be acted on a second time.
    if (!_isPlayback) {
        return;
    }
    _subscriptions += _bus.Receive<Msg::CaptureCellRecord>([this](const Msg::CaptureCellRecord& record) { OnCapture(record); });
    _subscriptions += _bus.Receive<Msg::MoveCellRecord>([this](const Msg::MoveCellRecord& record) { OnMove(record); });
    _subscriptions += _bus.Receive<Msg::DropCellRecord>([this](const Msg::DropCellRecord& record) { OnDrop(record); });
}

bool DragRecords::ByHand(const PlayAction& action) {
    if (_isPlayback) {
        return false;
    }
    const Tessera::GamePlay::DragSession& drag = _session.Drag();
    // The root cell and the drop cell are read before acting, because the action can end the hold
    // they are read from.
    const int rootBefore = drag.IndexRootCell();
    const int dropIndex = action.Type == PlayAction::Kind::Drop ? drag.DropAt(action.Point).Index : rootBefore;
    if (!_act(action)) {
        return false;
    }
    Publish(action, rootBefore, dropIndex);
    return true;
}

void DragRecords::Publish(const PlayAction& action, int rootBefore, int dropIndex) {
    switch (action.Type) {
    case PlayAction::Kind::Capture:
        _bus.Publish<Msg::CaptureCellRecord>(action.Index, _view.ToWorld(action.Point));
        return;
    case PlayAction::Kind::MoveTo: {
        // The step the block took, in columns and rows; a merge ends it where it merged.
        const Tessera::Model::Field::IField& field = _session.SharedGameField()->Field();
        const int rootAfter = _session.Drag().IndexRootCell();
        const auto from = field.GetIndices(rootBefore);
        // A negative index means no root cell is left to measure to, so the step is 0, 0.
        // Otherwise only the direction is kept: from column 2 to column 4 in the same row gives 1,
        // 0.
        const auto to = rootAfter >= 0 ? field.GetIndices(rootAfter) : from;
        _bus.Publish<Msg::MoveCellRecord>(rootBefore, _view.ToWorld(action.Point),
                                          Tessera::Model::Field::CellCoords{Sign(to.X - from.X), Sign(to.Y - from.Y)});
        return;
    }
    case PlayAction::Kind::Drop:
    case PlayAction::Kind::CancelDrag:
        // For CancelDrag, dropIndex is still rootBefore, the block's own cell, which OnDrop turns
        // back into a cancel.
        _bus.Publish<Msg::DropCellRecord>(dropIndex);
        return;
    default:
        return;
    }
}

void DragRecords::OnCapture(const Msg::CaptureCellRecord& record) {
    _act(_view.CaptureAt(record.Index(), record.Position()));
}

void DragRecords::OnMove(const Msg::MoveCellRecord& record) {
    // Moves recorded after the hold has ended are skipped. The position alone rebuilds the action;
    // the record's cell and step are not used.
    if (_session.Drag().IsHolding()) {
        _act(PlayAction::MoveTo(_view.ToBoard(record.Position())));
    }
}

void DragRecords::OnDrop(const Msg::DropCellRecord& record) {
    const Tessera::GamePlay::DragSession& drag = _session.Drag();
    // A drop after a merge finds no hold: the merge ended it already.
    if (!drag.IsHolding()) {
        return;
    }
    // The recording kept only the cell the block was let go on: its own
    // cell when it went home, else the free cell it stayed short of.
    if (record.Index() == drag.IndexRootCell()) {
        _act(PlayAction::CancelDrag());
    } else {
        _act(PlayAction::Drop(drag.FingerOver(record.Index())));
    }
}

}  // namespace FSM
