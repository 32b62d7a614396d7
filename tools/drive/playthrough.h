#pragma once

#include <map>
#include <mutex>
#include <random>
#include <set>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "host/command_line.h"
#include "host/game.h"

namespace fendrake::drive {

/// How far `autoplay` goes beyond merging, buying, opening boxes and fighting.
enum class Habits {
    /// Takes only what the windows that come up give for nothing.
    Plain,
    /// Also grows the shop, researches, bins what cannot merge, and claims the main screen's free rewards.
    Thrifty,
    /// Also watches the videos it is offered, and spends its diamonds.
    Keen,
};

struct DriveOptions : GameOptions {
    std::uint64_t seed = 1;
    DateTime clock{2026, 1, 5, 9};
    std::string scene{Game::kFirstScene};
    /// Searched before the game's own assets.
    std::filesystem::path overlay;
    /// Otherwise its steps count as finished.
    bool tutorial = false;
    /// The opening story, which the game itself leaves to its testers to switch on.
    bool story = false;
    bool verbose = false;
};

/// Ends the script.
template <class... Values>
[[noreturn]] void Fail(fmt::format_string<Values...> format, Values&&... values) {
    throw std::runtime_error(fmt::format(format, std::forward<Values>(values)...));
}

/// The real game, run without a display at a fixed frame length. An error that it logs fails the call it happens in.
class Playthrough : public Object {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Playthrough(DriveOptions options);
    ~Playthrough() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// The game time that has passed since the driver began, over restarts too.
    float SecondsPlayed() const { return static_cast<float>(framesRun) * kFrame; }
    /// Runs until the condition holds. Returns false if it still does not after that long.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    /// Sends the game to the background while the clock moves on.
    void GoAway(TimeSpan span);
    /// Quits, lets `closedFor` pass, and starts again on the same data.
    void Restart(TimeSpan closedFor = {});
    void Quit();
    /// From now on an error that contains the text is expected, and fails nothing.
    void Tolerate(std::string text);

    /// The names of the clips that have played.
    std::set<std::string, std::less<>> heard;
    /// The object count that `objects` compares with.
    std::optional<int> objectMark;
    Habits habits = Habits::Plain;
    /// When `autoplay` last set out on each errand, so that one that leads nowhere waits before it is tried again.
    std::map<std::string, DateTime, std::less<>> errands;
    /// The window in which `autoplay` last watched a video; it watches no second one there before it has gone home.
    std::optional<int> watchedIn;
    /// For commands that play by chance. It is not the game's, whose sequence they must leave alone.
    std::mt19937_64 random;

private:
    void Start();
    void FinishTutorial();
    void OnLog(LogLevel level, std::string_view text);
    void RequireNoErrors();

    DriveOptions options;
    TemporaryFolder freshData;
    std::shared_ptr<ManualClock> clock;
    std::optional<Game> game;
    std::mutex errorMutex;
    std::string errors;
    std::vector<std::string> toleratedErrors;
    std::int64_t framesRun = 0;
};

}  // namespace fendrake::drive
