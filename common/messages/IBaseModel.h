#pragma once

namespace Messages {

// Marker of anything that can be handed to a newly built game state.
class IBaseModel {
public:
    virtual ~IBaseModel() = default;
};

}  // namespace Messages
