#include "framework/data/debug/debug_tools.h"

#include "engine/core/log.h"
#include "engine/core/per_engine.h"
#include "engine/platform/clock.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/routine/time.h"
#include "framework/ui/markup/markup.h"

namespace Zanvo {
namespace {

constexpr float kMeasuringSeconds = 0.2f;
constexpr float kColorRate = 5;
constexpr float kReferenceHeight = 1080;
constexpr float kMargin = 10;

}  // namespace

void ShowFPS::Describe(Type<ShowFPS>& type) {
    type.Extends<Component>().Field("Location", &ShowFPS::Location).Field("TargetFrame", &ShowFPS::TargetFrame);
    type.Field("LowFrame", &ShowFPS::LowFrame).Field("FontSize", &ShowFPS::FontSize);
    type.Field("ColorNormal", &ShowFPS::ColorNormal).Field("ColorWarning", &ShowFPS::ColorWarning);
}

void ShowFPS::OnEnable() {
    Rendering::OnOverlay() += {this, &ShowFPS::Draw};
}

void ShowFPS::OnDisable() {
    Rendering::OnOverlay().RemoveAll(*this);
}

void ShowFPS::Update() {
    timer += Time::UnscaledDelta();
    ++frames;
    if (timer >= kMeasuringSeconds) {
        fps = frames / timer;
        timer -= kMeasuringSeconds;
        frames = fps * timer;
    }
    const Color earned = Lerp(ColorWarning, ColorNormal, InverseLerp(LowFrame, TargetFrame, fps));
    color = Lerp(color, earned, kColorRate * Time::Delta());
}

void ShowFPS::Draw(Painter& painter) {
    const float scale = Screen::Size().y / kReferenceHeight;
    constexpr std::array kCorners{Alignment::TopLeft, Alignment::BottomLeft, Alignment::TopRight,
                                  Alignment::BottomRight};
    if (const auto location = static_cast<std::size_t>(Location); location < kCorners.size()) {
        corner = kCorners[location];
    }
    const TextStyle style{.size = std::floor(FontSize * scale), .align = corner};
    label.Set(fmt::format("FPS: {:.2f}", fps), style, {});
    label.Draw(painter, {Vec2(kMargin * scale), Screen::Size() - kMargin * scale}, {color});
}

void TimeShift::Describe(Type<TimeShift>& type) {
    type.Extends<Component>().Field("Speed", &TimeShift::Speed).Action("SetSpeed", &TimeShift::SetSpeed);
}

void TimeShift::SetSpeed(float speed) {
    Speed = speed;
    Time::SetScale(speed);
}

void LowPerformace::Describe(Type<LowPerformace>& type) {
    type.Extends<Component>().Field("Count", &LowPerformace::Count);
}

void LowPerformace::Update() {
    sum = 0;
    for (int number = 0; number < Count; ++number) {
        sum = sum + number;
    }
}

namespace StopwatchUtil {
namespace {

using Watch = std::chrono::steady_clock;

struct Stopwatches {
    std::map<int, Watch::time_point> started;
};

float MillisecondsSince(Watch::time_point start) {
    return static_cast<float>((Watch::now() - start) / std::chrono::milliseconds(1));
}

float Reported(float milliseconds, bool log) {
    if (log) {
        const DateTime now = Clock::Now();
        Log::Info("{} {:04}-{:02}-{:02} {:02}:{:02}:{:02}Z\t{}", Markup::Yellow.ToString("[Stopwatch Test]"),
                  now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(), milliseconds);
    }
    return milliseconds;
}

}  // namespace

void Start(int key) {
    PerEngine<Stopwatches>().started[key] = Watch::now();
}

float Stop(int key, bool log) {
    auto& started = PerEngine<Stopwatches>().started;
    const float milliseconds = MillisecondsSince(started.at(key));
    started.erase(key);
    return Reported(milliseconds, log);
}

float TestOnce(const Action& action, bool log) {
    const Watch::time_point start = Watch::now();
    action();
    return Reported(MillisecondsSince(start), log);
}

float TestCount(const Action& action, int count, bool log) {
    float sum = 0;
    for (int run = 0; run < count; ++run) {
        sum += TestOnce(action, false);
    }
    return Reported(sum, log);
}

float TestAverage(const Action& action, int count, bool log) {
    return Reported(TestCount(action, count, false) / static_cast<float>(count), log);
}

}  // namespace StopwatchUtil
}  // namespace Zanvo
