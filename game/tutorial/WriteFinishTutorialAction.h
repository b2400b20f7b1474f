#pragma once

#include "common/routines/Command.h"

namespace Tessera::Profile {
class IUserProfile;
}

namespace Tessera::Tutorial {

// Marks in the inventory that the player went through the tutorial's end
// ("IsPassFirstTutorial" = 1); done at once. It does not end the tutorial:
// the tutorial-complete consumable does. The profile must outlive the action.
class WriteFinishTutorialAction final : public Common::Command {
public:
    static constexpr const char* PassedUid = "IsPassFirstTutorial";

    explicit WriteFinishTutorialAction(Profile::IUserProfile& userProfile) : _userProfile(userProfile) {}

    void Do(const Common::CommandArgs& args) override;

private:
    Profile::IUserProfile& _userProfile;
};

}  // namespace Tessera::Tutorial
