#pragma once

#include "engine/animation/timeline.h"

namespace engine {

/// Advances every running tween once a frame. Internal to the engine.
class TweenPlayer : public Object {
public:
    TweenPlayer();

    void Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }
    const std::vector<std::shared_ptr<Timeline>>& Timelines() const { return timelines; }

private:
    void Advance();

    std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace engine
