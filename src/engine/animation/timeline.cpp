/*
 * Turns a time into loops, eased progress and callbacks, for single timelines and for sequences of
 * them. Seek is the way forward: it begins the timeline after its delay, finishes the loops that
 * were passed, shows the current moment and reports completion. Callbacks may kill, rewind or
 * destroy the target at any step, so the state is checked again after them.
 */
#include "engine/animation/timeline.h"

#include <utility>

#include "engine/core/math.h"
#include "engine/core/numbers.h"

namespace engine {

float Timeline::Length() const {
    // The delay counts once, not per loop.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void Timeline::Seek(float time) {
    const unsigned rewindsBefore = rewinds;
    const auto interrupted = [&] { return killed || !target || rewinds != rewindsBefore; };
    const bool ends = time >= Length();
    position = Clamp(time, 0.0f, Length());
    // Once begun, a time inside the delay shows the start instead of nothing.
    if (interrupted() || (time < delay && !begun)) {
        return;
    }
    if (!std::exchange(begun, true)) {
        Begin();
    }

    const float played = std::max(position - delay, 0.0f);
    // With duration 2, 3 loops and delay 1, time 6 has played 5: loop 2, 1 second in. At the end
    // the division would give loop 3, one too many, so the last loop is named directly.
    const int targetLoop = ends ? std::max(loops - 1, 0) : (duration > 0 ? FloorToInt(played / duration) : 0);
    const auto inLoop = [&](float elapsed) { return yoyo && loop % 2 == 1 ? duration - elapsed : elapsed; };
    for (; loop < targetLoop && !interrupted(); ++loop) {
        // Shows the end of each loop passed over, so that a long frame loses no waypoint or part.
        Show(inLoop(duration));
        if (!yoyo && !interrupted()) {
            ShowStart();
        }
    }
    if (interrupted()) {
        return;
    }
    loop = targetLoop;
    Show(inLoop(ends ? duration : played - duration * static_cast<float>(loop)));
    onUpdate();
    // The exchange lets onComplete run once, until a rewind or an earlier time clears `complete`.
    if (!interrupted() && !std::exchange(complete, ends) && ends) {
        playing = false;
        onComplete();
    }
}

void Timeline::Rewind() {
    ++rewinds;
    position = 0;
    loop = 0;
    complete = false;
    if (begun && target && !killed) {
        ShowStart();
    }
}

float Timeline::Progress(float time) const {
    const float linear = duration > 0 ? Clamp01(time / duration) : 1;
    if (customEase) {
        return customEase(linear);
    }
    // The ends skip the ease, as the exponential ones miss them by 1/1024.
    return linear == 0 || linear == 1 ? linear : Ease(ease, linear);
}

void SequenceTimeline::Insert(float start, std::shared_ptr<Timeline> part) {
    part->nested = true;
    // The length is taken now; a delay or loop count given to the part later does not count.
    duration = std::max(duration, start + part->Length());
    parts.push_back({start, std::move(part)});
}

void SequenceTimeline::Show(float time) {
    const unsigned rewindsBefore = rewinds;
    if (time < std::exchange(shown, time)) {
        // Going back runs from the last part to the first, so where parts share a value the
        // earlier one has the final say.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            time < part->start ? part->timeline->Rewind() : part->timeline->Seek(time - part->start);
        }
        return;
    }
    for (std::size_t index = 0; index < parts.size() && !killed && rewinds == rewindsBefore; ++index) {
        // Copied, since a callback may add parts and move the vector's contents.
        const Part part = parts[index];
        if (time >= part.start && !part.timeline->complete) {
            // At the very end, rounding must not leave a part a hair short of its own.
            part.timeline->Seek(time >= duration ? part.timeline->Length() : time - part.start);
        }
    }
}

void SequenceTimeline::ShowStart() {
    shown = 0;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        part->timeline->Rewind();
    }
}

}  // namespace engine
