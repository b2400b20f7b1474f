/*
 * Sends the inventory one consumable update, PassedUid with 1, and reports done in the same call.
 */
#include "game/tutorial/WriteFinishTutorialAction.h"

#include "common/inventory/IInventory.h"
#include "game/profile/IUserProfile.h"

namespace Tessera::Tutorial {

void WriteFinishTutorialAction::Do(const Common::CommandArgs& /*args*/) {
    _userProfile.Inventory().Inventory().UpdateConsumables({{PassedUid, 1}});
    OnDone();
}

}  // namespace Tessera::Tutorial
