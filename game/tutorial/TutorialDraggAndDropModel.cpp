/*
 * Fills the drag model from its JSON argument text through TutorialModelFields, one lookup per
 * member. Text that is not a JSON object gives an empty HandPath, which makes the guided move
 * finish at once.
 */
#include "game/tutorial/TutorialDraggAndDropModel.h"

#include "game/tutorial/TutorialModelFields.h"

namespace Tessera::Tutorial {

TutorialDraggAndDropModel TutorialDraggAndDropModel::FromJson(std::string_view text) {
    const TutorialModelFields fields(text);
    TutorialDraggAndDropModel model;
    model.MessageId = fields.Int("MessageId");
    model.HandPath = fields.Ints("HandPath");
    model.LockedCells = fields.Ints("LockedCells");
    model.BalloonPosition = fields.Point("BalloonPosition");
    model.CaptureIndex = fields.Int("CaptureIndex");
    model.MergeIndex = fields.Int("MergeIndex");
    return model;
}

}  // namespace Tessera::Tutorial
