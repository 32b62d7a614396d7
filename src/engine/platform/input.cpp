/*
 * Turns queued pointer, wheel and back-key events into a state that holds for a whole frame. The
 * feeding functions append to a queue; CatchUp, run by the input phase or by the frame's first
 * caller, takes events off it and rebuilds the per-frame changes. Readers and feeders alike go
 * through Current, so the order in which systems run does not alter what they see.
 */
#include "engine/platform/input.h"

#include <deque>

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/routine/time.h"

namespace engine::Input {
namespace {

struct Event {
    enum class Kind { Move, Press, Release, Wheel, Back };

    Kind kind;
    Vec2 value{};
};

/// What happened in one frame only.
struct Changes {
    bool pressed = false;
    bool released = false;
    bool back = false;
    float wheel = 0;
};

class State : public Object {
public:
    State() { Engine::On(Phase::Input, {this, &State::CatchUp}); }

    /// Readers call this too, so it does not matter whose system comes first in the frame.
    void CatchUp() {
        if (frame == Time::FrameCount()) {
            return;
        }
        frame = Time::FrameCount();
        changes = {};
        // Stops after a change of the button and leaves the rest for later frames: press, release,
        // press queued together take three frames to show.
        for (; !queue.empty() && !changes.pressed && !changes.released; queue.pop_front()) {
            Apply(queue.front());
        }
    }

    std::deque<Event> queue;
    Vec2 position{};
    bool isHeld = false;
    Changes changes;

private:
    void Apply(const Event& event) {
        switch (event.kind) {
            case Event::Kind::Move:
                position = event.value;
                break;
            case Event::Kind::Press:
                // A press while already held is no change, so it does not end the loop in CatchUp
                // either.
                changes.pressed = !isHeld;
                isHeld = true;
                break;
            case Event::Kind::Release:
                changes.released = isHeld;
                isHeld = false;
                break;
            case Event::Kind::Wheel:
                changes.wheel += event.value.y;
                break;
            case Event::Kind::Back:
                changes.back = true;
                break;
        }
    }

    // Starts at the present frame, so events queued in the frame that creates the state wait for
    // the next one.
    std::int64_t frame = Time::FrameCount();
};

// Feeders need the catch-up as well: this frame's share is taken before their event joins the
// queue, so it cannot show early.
State& Current() {
    State& state = PerEngine<State>();
    state.CatchUp();
    return state;
}

}  // namespace

Vec2 PointerPosition() {
    return Screen::FromWindow(Current().position);
}

bool IsPointerHeld() {
    return Current().isHeld;
}

bool WasPointerPressed() {
    return Current().changes.pressed;
}

bool WasPointerReleased() {
    return Current().changes.released;
}

float WheelTurn() {
    return Current().changes.wheel;
}

bool WasBackPressed() {
    return Current().changes.back;
}

void MovePointer(Vec2 position) {
    Current().queue.push_back({Event::Kind::Move, position});
}

void PressPointer() {
    Current().queue.push_back({Event::Kind::Press});
}

void ReleasePointer() {
    Current().queue.push_back({Event::Kind::Release});
}

void TurnWheel(float notches) {
    Current().queue.push_back({Event::Kind::Wheel, {0, notches}});
}

void PressBack() {
    Current().queue.push_back({Event::Kind::Back});
}

}  // namespace engine::Input
