#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_block.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(FPSLocType, LeftTop, LeftBotton, RightTop, RightBotton);

/// Writes the frame rate into a corner of the screen, in a colour that shows how good it is.
class ShowFPS : public Component {
public:
    static void Describe(Type<ShowFPS>& type);

    float Fps() const { return fps; }
    Color TextColor() const { return color; }

    FPSLocType Location = FPSLocType::LeftTop;
    /// The rates that are shown wholly in the normal colour, and wholly in the warning one.
    float TargetFrame = 60;
    float LowFrame = 25;
    /// On a screen 1080 high.
    float FontSize = 32;
    Color ColorNormal{0, 1, 0};
    Color ColorWarning{1, 0, 0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter);

    float timer = 0;
    float frames = 0;
    float fps = 0;
    Color color;
    TextBlock label;
    /// Where the label went last, which is where a Location outside the list puts it.
    Alignment corner = Alignment::TopLeft;
};

/// Holds the time scale at its speed, whatever else sets it.
class TimeShift : public Component {
public:
    static void Describe(Type<TimeShift>& type);

    void SetSpeed(float speed);

    float Speed = 1;

private:
    void Update() override { SetSpeed(Speed); }
};

/// Wastes the processor's time in every frame, to show how the game runs on a slow device.
class LowPerformace : public Component {
public:
    static void Describe(Type<LowPerformace>& type);

    int Count = 5'000'000;

private:
    void Update() override;

    /// Volatile, or the compiler would work the sum out for it.
    volatile std::uint32_t sum = 0;
};

/// Times code, in whole milliseconds of real time.
namespace StopwatchUtil {

void Start(int key);
/// Throws std::out_of_range for a key that is not running.
float Stop(int key, bool log = true);

float TestOnce(const Action& action, bool log = true);
/// The sum of that many runs, and their mean.
float TestCount(const Action& action, int count, bool log = true);
float TestAverage(const Action& action, int count, bool log = true);

}  // namespace StopwatchUtil
}  // namespace Zanvo
