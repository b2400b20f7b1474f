/*
 * Reads the message model from its JSON argument. With {"MessageId": 3} alone, the result is
 * message 3 with both flags false and Position at its default.
 */
#include "game/tutorial/TutorialMessageModel.h"

#include "game/tutorial/TutorialModelFields.h"

namespace Tessera::Tutorial {

TutorialMessageModel TutorialMessageModel::FromJson(std::string_view text) {
    const TutorialModelFields fields(text);
    TutorialMessageModel model;
    model.MessageId = fields.Int("MessageId");
    model.Position = fields.Point("Position");
    model.IsShowNextButton = fields.Bool("IsShowNextButton");
    model.IsShow20 = fields.Bool("IsShow20");
    return model;
}

}  // namespace Tessera::Tutorial
