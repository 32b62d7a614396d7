// A game killed at a random moment while it saves. FENDRAKE_KILLS and FENDRAKE_KILL_SEED ask for more kills or other
// moments; scripts/soak.sh runs a thousand.
#include <csignal>
#include <cstdlib>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/preferences.h"
#include "support/app_test.h"
#include "support/sample_models.h"

namespace fendrake {
namespace {

using namespace sample;

constexpr std::size_t kSignLength = 200'000;

unsigned Setting(const char* name, unsigned usual) {
    const char* text = std::getenv(name);
    return text ? std::stoul(text) : usual;
}

class KilledSaveTest : public AppTest {
protected:
    void Prepare(TypeRegistry& registry) override { registry.Add<Treat, Cake, Pantry>(); }

    /// Saves for ever, alternating the autosave with the one that stores at once, and writes each count of jars to
    /// `report` once it is on the disk.
    [[noreturn]] void SaveUntilKilled(int report) {
        RestartEngine();
        StartRules();
        Pantry& pantry = GetModel<Pantry>();
        if (!pantry.isLoadData) {
            pantry.Fill();
            pantry.jars = 0;
            pantry.sign.resize(kSignLength, '!');
        }
        for (;;) {
            ++pantry.jars;
            if (pantry.jars % 3 == 0) {
                GameSave::Instance().SaveData();
            } else {
                GameSave::Instance().SaveDataAsync();
            }
            RunFrames();
            if (pantry.jars % 3 == 0 && Preferences::Flush()) {
                const std::string line = fmt::format("{}\n", pantry.jars);
                if (write(report, line.data(), line.size()) != std::ssize(line)) {
                    _exit(1);
                }
            }
        }
    }

    /// Starts a saving game, kills it, and gives the last count that it reported as stored, or `stored`.
    int RunAndKill(std::mt19937& random, int stored) {
        runningEngine.reset();
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) {
            close(ends[0]);
            SaveUntilKilled(ends[1]);
        }
        close(ends[1]);
        FILE* reports = fdopen(ends[0], "r");
        // Mostly while the saves go on, sometimes while the game still loads.
        int count = 0;
        if (random() % 5 != 0 && std::fscanf(reports, "%d", &count) == 1) {
            stored = count;
        }
        usleep(std::uniform_int_distribution(0, 40'000)(random));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game stopped by itself";
        while (std::fscanf(reports, "%d", &count) == 1) {
            stored = count;
        }
        std::fclose(reports);
        return stored;
    }
};

TEST_F(KilledSaveTest, EveryRestartLoadsAWholeSaveNoOlderThanTheLastStored) {
    std::mt19937 random(Setting("FENDRAKE_KILL_SEED", 1));
    const unsigned kills = Setting("FENDRAKE_KILLS", 25);
    int stored = 0;
    for (unsigned kill = 1; kill <= kills; ++kill) {
        stored = RunAndKill(random, stored);
        RestartEngine();
        StartRules();
        const Pantry& pantry = GetModel<Pantry>();
        ASSERT_EQ(TakeErrors(), "") << "after kill " << kill;
        ASSERT_FALSE(Preferences::HasKey(GameSave::kUnreadableKey)) << "after kill " << kill;
        if (stored > 0) {
            ASSERT_TRUE(pantry.isLoadData) << "after kill " << kill;
            ASSERT_GE(pantry.jars, stored) << "after kill " << kill;
            ASSERT_EQ(pantry.sign.size(), kSignLength) << "after kill " << kill;
            ASSERT_EQ(pantry.queue.size(), 2U) << "after kill " << kill;
        }
        stored = pantry.isLoadData ? pantry.jars : 0;
    }
    EXPECT_GT(stored, 0);
}

}  // namespace
}  // namespace fendrake
