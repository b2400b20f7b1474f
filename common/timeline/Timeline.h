#pragma once

#include "common/timeline/ITimeline.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Common {

// The timeline component of a view's object, walked on every fixed step: due
// prepared entries run in the order they were added (entries appended by a
// callback of the walk are reached in the same walk), then finished entries
// are dropped.
class Timeline final : public Engine::Component, public ITimeline {
public:
    bool IsPlaying() const override { return !_animationsList.empty(); }
    double GetCurrentTime() const override;
    double GetLastTweenEndTime() const override;
    void Add(std::shared_ptr<ITimelineData> data) override;
    void Dispose() override;
    const Engine::Time& GameTime() const override { return GetTime(); }

    std::size_t Count() const { return _animationsList.size(); }
    bool IsDisposed() const { return _isDisposed; }

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<ITimelineData>> _animationsList;
    bool _isDisposed = false;
};

}  // namespace Common
