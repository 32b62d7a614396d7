/*
 * Steps the playing timelines in the animation phase, then drops those that have ended.
 */
#include "engine/animation/tween_player.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/routine/time.h"

namespace engine {

TweenPlayer::TweenPlayer() {
    Engine::On(Phase::Animation, {this, &TweenPlayer::Advance});
}

void TweenPlayer::Advance() {
    const std::size_t count = timelines.size();
    // Callbacks may add timelines: an index survives the growth of the vector, and the fixed count
    // leaves newcomers for the next frame.
    for (std::size_t index = 0; index < count; ++index) {
        Timeline& timeline = *timelines[index];
        const float step = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (timeline.playing && !timeline.nested && step > 0) {
            const float time = timeline.position + (timeline.backwards ? -step : step);
            // Set before Seek, so that a callback can still change it. Going back 0.02 from 0.01
            // gives -0.01, which stops the play.
            timeline.playing = time > 0;
            timeline.killed |= !Guarded([&] { timeline.Seek(time); });
        }
    }
    std::erase_if(timelines, [](const std::shared_ptr<Timeline>& timeline) {
        // The killed mark also ends handles that still hold the timeline; a nested one just leaves
        // the list.
        timeline->killed |= !timeline->target || (timeline->complete && !timeline->kept && !timeline->nested);
        return timeline->killed || timeline->nested;
    });
}

}  // namespace engine
