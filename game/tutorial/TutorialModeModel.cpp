/*
 * Reads the wait action's JSON argument member by member through TutorialModelFields. LockFlags is
 * taken as a plain integer and Mode as free text; neither is checked against known values.
 */
#include "game/tutorial/TutorialModeModel.h"

#include "game/tutorial/TutorialModelFields.h"

namespace Tessera::Tutorial {

TutorialModeModel TutorialModeModel::FromJson(std::string_view text) {
    const TutorialModelFields fields(text);
    TutorialModeModel model;
    model.Message = fields.Text("Message");
    model.Mode = fields.Text("Mode");
    model.ElementName = fields.Text("ElementName");
    model.LockFlags = fields.Int("LockFlags");
    model.HandRotate = fields.Float("HandRotate");
    model.HandStartOffset = fields.Point("HandStartOffset");
    model.HandEndOffset = fields.Point("HandEndOffset");
    return model;
}

}  // namespace Tessera::Tutorial
