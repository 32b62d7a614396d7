/*
 * Drives one game at a time by ticking it at a fixed step on a clock moved by hand. Start builds
 * and configures the game and Quit tears it down; Restart chains the two, keeping the options, the
 * clock and the data folder. OnLog gathers errors as they are logged, and RequireNoErrors raises
 * them as an exception after each tick and on quitting.
 */
#include "drive/playthrough.h"

#include <utility>

#include "app/app_hooks.h"
#include "app/events/event_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "engine/platform/device.h"
#include "shop/guide/guide_controller.h"

namespace fendrake::drive {

// Members are initialised in declaration order, so random takes the seed before given is moved
// into options, and clock reads options once it is filled.
Playthrough::Playthrough(DriveOptions given)
    : random(given.seed), options(std::move(given)), clock(std::make_shared<ManualClock>(options.clock)) {
    if (options.dataFolder.empty()) {
        options.dataFolder = freshData.Path();
    }
    if (options.language.empty()) {
        options.language = Platform().language;
    }
    Log::SetPrinting(options.verbose);
    Log::Subscribe({this, &Playthrough::OnLog});
    Start();
}

Playthrough::~Playthrough() {
    // The game goes first, while the log handler and the members it uses still exist.
    game.reset();
    Log::Unsubscribe({this, &Playthrough::OnLog});
}

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        game->Tick(kFrame);
        ++framesRun;
        RequireNoErrors();
    }
}

void Playthrough::RunSeconds(float seconds) {
    RunFrames(RoundAwayFromZero(seconds / kFrame));
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so one that already holds costs no frames,
    // and zero seconds still gives it one test.
    for (int framesLeft = RoundAwayFromZero(seconds / kFrame); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Playthrough::GoAway(TimeSpan span) {
    game->SetPaused(true);
    clock->Advance(span);
    game->SetPaused(false);
    RunFrames();
}

void Playthrough::Restart(TimeSpan closedFor) {
    Quit();
    clock->Advance(closedFor);
    // Each run of the game gets its own seed, which still follows from the first: 1 becomes 2,
    // then 3.
    ++options.seed;
    Start();
}

void Playthrough::Quit() {
    game.reset();
    RequireNoErrors();
}

void Playthrough::Start() {
    Platform platform = options.ToPlatform();
    if (!options.overlay.empty()) {
        platform.assetFolders.insert(platform.assetFolders.begin(), options.overlay);
    }
    platform.clock = clock;
    platform.seed = options.seed;
    platform.repeatable = true;
    game.emplace(std::move(platform));

    // Handlers and settings go in before the call to game->Start, so that they already apply while
    // the first scene starts.
    Audio::OnPlayed() += [this](const AudioClip& clip, float /*volume*/) { heard.emplace(clip.AssetName()); };
    Links::OnOpen() += [](const std::string& address) { fmt::print("link: {}\n", address); };
    GameSetting::Current().openStory = options.story;
    if (!options.tutorial) {
        GameSetting::Current().openGuide = false;
        EventManager::Instance().AddListener("OnGameInitFinshed", *this, &Playthrough::FinishTutorial);
    }
    game->Start(options.scene);
    RunFrames();
}

void Playthrough::FinishTutorial() {
    GetModel<GuideModel>().Finish(GuideStep::StartGuide);
    GetModel<GuideModel>().Finish(GuideStep::MergeGuide);
}

void Playthrough::OnLog(LogLevel level, std::string_view text) {
    if (level < LogLevel::Error) {
        return;
    }
    const std::scoped_lock lock(errorMutex);
    const auto isTolerated = [&](const std::string& part) { return text.find(part) != text.npos; };
    if (!std::ranges::any_of(toleratedErrors, isTolerated)) {
        errors.append("\n  ").append(text);
    }
}

void Playthrough::Tolerate(std::string text) {
    const std::scoped_lock lock(errorMutex);
    toleratedErrors.push_back(std::move(text));
}

void Playthrough::RequireNoErrors() {
    const std::scoped_lock lock(errorMutex);
    if (!errors.empty()) {
        // Emptying the list as it is reported keeps the same error from failing the next call as
        // well.
        Fail("the game logged an error:{}", std::exchange(errors, {}));
    }
}

}  // namespace fendrake::drive
