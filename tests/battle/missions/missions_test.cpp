/*
 * Drives the mission system through small tables written for each test, then plays through the
 * shipped table. UseTable replaces the table and reloads a day later, Happen and Dispatch feed
 * events in, and the tests read phases, counts and the shown order back from TaskSystem. Rows of
 * type 2 are dailies, whose counts end with the day; rows of type 1 keep theirs.
 */
#include "battle/missions/task_system.h"
#include "battle/rules_test.h"
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"

namespace fendrake::Volleron {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class MissionsTest : public RulesTest {
protected:
    /// Starts the next day with these rows as the table.
    void UseTable(std::string_view rows) {
        WriteAsset("Configs/MissionCfg.csv",
                   fmt::format("id,TaskType,RequiredTasks,Checkers,Targets,RewardID_1,RewardAmount_1\n{}", rows));
        SaveAndReload(24h);
    }

    static TaskInfo& Task(int id) { return *TaskSystem::Instance().GetInfo(id); }
    static int Count(int id) { return Task(id).Checkers().front()->Value(); }

    static void Happen(TaskEvent event, int times) {
        for (int time = 0; time < times; ++time) {
            Dispatch(event);
        }
    }

    static std::vector<int> Shown() {
        std::vector<int> ids;
        std::ranges::transform(TaskSystem::Instance().GetShowTasks(), std::back_inserter(ids),
                               [](const Ref<TaskInfo>& info) { return info->ID(); });
        return ids;
    }

    // Confirms all pending rewards before it reads the balance, so calling it changes state. Take
    // the starting balance with it before earning the rewards to be measured.
    static std::int64_t Diamonds() {
        RewardController::Ins().ConfirmAllRewards();
        return GetModel<StateModel>().Diamond;
    }
};

TEST_F(MissionsTest, AChainCarriesItsCountOnAndEachLinkPaysOnce) {
    UseTable("1,1,,BuyTank,2,1,5\n2,1,1,BuyTankChecker,4,7,9");
    const std::int64_t before = Diamonds();
    EXPECT_FALSE(Task(1).GetReward());
    EXPECT_EQ(Task(2).Phase(), TaskPhase::Disable);

    // Both links watch BuyTank, so three events finish link 1, whose target is 2, and bring link 2
    // to 3 of 4, or 0.75.
    Happen(TaskEvent::BuyTank, 3);
    EXPECT_EQ(Count(2), 3);
    SaveAndReload();
    EXPECT_TRUE(TaskSystem::Instance().CheckTask());
    EXPECT_EQ(Task(2).ProgressValue(), 0.75f);
    EXPECT_TRUE(Task(1).GetReward());
    EXPECT_FALSE(Task(1).GetReward());

    SaveAndReload();
    EXPECT_EQ(Task(1).Phase(), TaskPhase::Reward);
    EXPECT_FALSE(TaskSystem::Instance().CheckTask());
    Happen(TaskEvent::BuyTank, 5);
    EXPECT_TRUE(Task(2).GetReward());
    EXPECT_EQ(Diamonds(), before + 5) << "only item 1 pays";
}

TEST_F(MissionsTest, LevelsOnlyRiseAndCanCompleteSeveralLinksAtOnce) {
    UseTable("1,1,,NormalModeLevel,5,,\n2,1,1,NormalModeLevel,10,,\n3,1,2,NormalModeLevel,20,,");

    for (const int level : {4, 12, 9}) {
        Dispatch(TaskEvent::NormalModeLevel, level);
    }
    // The 12 passes the targets 5 and 10 together, and the later 9 does not lower it. Link 2
    // completes although the reward of link 1 was not collected.
    EXPECT_EQ(Task(2).Phase(), TaskPhase::Completed);
    EXPECT_EQ(Count(3), 12);
}

TEST_F(MissionsTest, ATaskNeedsAllItsCheckers) {
    UseTable("1,1,,\"BuyTank,UseTurntable\",\"2,4\",,\n2,1,,LoginDaily,0,,");

    // Nine events against a target of 2 fill one checker of two and no more, so progress stops at
    // 0.5.
    Happen(TaskEvent::BuyTank, 9);
    EXPECT_EQ(Task(1).ProgressValue(), 0.5f);
    Happen(TaskEvent::UseTurntable, 4);
    EXPECT_TRUE(Task(1).IsCompleted());
    EXPECT_EQ(Task(2).ProgressValue(), 1) << "a target of 0 is reached";
}

TEST_F(MissionsTest, DailyCountsLastTheDayAndCollectedTasksStayAway) {
    UseTable("1,2,,BuyTank,1,,\n2,2,1,BuyTank,3,,\n3,2,2,BuyTank,9,,\n4,1,,BuyTank,99,,");
    Happen(TaskEvent::BuyTank, 1);
    Task(1).GetReward();

    SaveAndReload(1h);
    // Tasks 1, 2 and 3 all watch BuyTank, yet this second event brings the count to 2 and no
    // further.
    Happen(TaskEvent::BuyTank, 1);
    EXPECT_EQ(Count(2), 2) << "collected and locked tasks do not count along";
    Happen(TaskEvent::BuyTank, 1);
    SaveAndReload(1h);
    EXPECT_EQ(Task(2).Phase(), TaskPhase::Completed);

    // Task 2 was completed but not collected, so the new day starts it again at 0, while task 4
    // keeps its 3 events.
    SaveAndReload(24h);
    EXPECT_EQ(Count(2), 0);
    EXPECT_EQ(Count(4), 3);
    EXPECT_THAT(Shown(), ElementsAre(2, 4));
}

TEST_F(MissionsTest, ListsWhatCanBeCollectedThenDailiesThenTheNearest) {
    UseTable(
        "1,1,,LoginDaily,0,,\n2,1,,BuyTank,9,,\n3,1,,UseTurntable,2,,\n4,2,,RewardVideo,5,,\n5,1,,UpgradeProp,1,,");
    Task(1).GetReward();
    for (const TaskEvent event : {TaskEvent::BuyTank, TaskEvent::UseTurntable, TaskEvent::UpgradeProp}) {
        Happen(event, 1);
    }

    // Task 5 is complete, 4 is the daily, 3 stands at 1 of 2 and 2 at 1 of 9. Task 1, already
    // collected, comes last.
    EXPECT_THAT(Shown(), ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(MissionsTest, FaultyRowsAndForgottenDailiesDoNotStopTheGame) {
    UseTable("9,2,,BuyTank,1,,");
    // Daily 9 is in the save but no longer has a row. The new rows fail in turn on an unknown
    // checker, an unknown required task and a checker without a target.
    WriteAsset("Configs/MissionCfg.csv",
               "id,TaskType,RequiredTasks,Checkers,Targets\n1,1,,Juggle,1\n2,1,77,BuyTank,1\n3,1,,BuyTank,\n");
    SaveAndReload();

    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("JuggleChecker failed"), HasSubstr("77"), HasSubstr("fewer")));
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_THAT(GetModel<TaskModel>().DailyTasks, testing::IsEmpty());
}

// The missions window shows a row by its first checker.
TEST_F(MissionsTest, ATaskWithoutACheckerIsNamedAndLeftOutOfTheList) {
    // Row 1 names an unknown checker, rows 2 and 4 name none. Row 4 is a daily, so it must stay
    // out of DailyTasks too.
    UseTable("1,1,,Juggle,1,,\n2,1,,,1,,\n3,1,,BuyTank,1,,\n4,2,,,1,,");

    const std::string errors = TakeErrors();
    for (const std::string_view row : {"MissionCfg, row 1:", "MissionCfg, row 2:", "MissionCfg, row 4:"}) {
        EXPECT_THAT(errors, HasSubstr(row));
    }
    EXPECT_THAT(Shown(), ElementsAre(3));
    EXPECT_FALSE(TaskSystem::Instance().CheckTask()) << "nothing waits to be collected";
    EXPECT_THAT(GetModel<TaskModel>().DailyTasks, testing::IsEmpty());
}

TEST_F(MissionsTest, EveryShippedTaskCanBeReadAndWonAndNoEventCountsTwice) {
    const std::vector<Ref<TaskInfo>> tasks = TaskSystem::Instance().GetInfos([](const TaskInfo&) { return true; });
    ASSERT_EQ(std::ssize(tasks), GetConfig<MissionCfg>()->Count());
    for (const Ref<TaskInfo>& task : tasks) {
        SCOPED_TRACE(task->ID());
        EXPECT_TRUE(Localization::Has(task->Data.Description));
        EXPECT_TRUE(Resources::Load<Sprite>(task->Data.Icon));
        const TaskChecker& checker = *task->Checkers().front();
        while (!task->IsCompleted()) {
            // A task must come after those it requires in this list, since a locked one would be
            // Disable here.
            ASSERT_EQ(task->Phase(), TaskPhase::Progressive);
            // One above the current value suits both kinds of checker: a counter goes up by one
            // per event, a level rises to the number sent. If an event has no effect, the
            // assertion below leaves the test, so the loop cannot run forever.
            const int next = checker.Value() + 1;
            Dispatch(*EnumFromName<TaskEvent>(checker.Key()), next);
            ASSERT_EQ(checker.Value(), next);
        }
    }
}

}  // namespace
}  // namespace fendrake::Volleron
