/*
 * Follows local notifications from the queue in LocalNotify to the stored list that
 * LocalNotifyPlugin::Read returns, keyed by id. Registering only queues a notification;
 * SetScheduleNotification or a quit passes the queue on. The stored list outlives a restart, and
 * starting the services in the next run empties it.
 */
#include "engine/core/files.h"
#include "services/notify/local_notify.h"
#include "services/notify/local_notify_plugin.h"
#include "services/services_test.h"

namespace fendrake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class NotifyTest : public ServicesTest {
protected:
    // The frames let the new component finish its own start, which cancels what is stored, before
    // a test schedules anything.
    NotifyTest() {
        StartServices();
        RunFrames();
    }

    static void ScheduleTwo() {
        LocalNotify::RegisterScheduleNotification(60, "Coins are waiting", "Fendrake", "Ting");
        LocalNotify::RegisterScheduleNotification(3600, "Spin the wheel", "Fendrake", "Ting");
        LocalNotify::SetScheduleNotification();
    }
};

TEST_F(NotifyTest, ABatchIsScheduledInOrderThenClearedAndCancelled) {
    ScheduleTwo();
    const LocalNotifyPlugin::Notification first = LocalNotifyPlugin::Read().at(0);
    EXPECT_EQ(first.due, Clock::UtcNow() + std::chrono::minutes(1));
    EXPECT_THAT((std::array{first.title, first.content, first.ticker}),
                ElementsAre("Fendrake", "Coins are waiting", "Ting"));

    // Two minutes on, the first notification (60 s) is past due and the second (3600 s) is not.
    // Clearing removes the one already shown and keeps id 1 waiting, while cancelling removes that
    // too.
    clock->Advance(std::chrono::minutes(2));
    LocalNotify::ClearAllNotifications();
    EXPECT_THAT(LocalNotifyPlugin::Read(), ElementsAre(Key(1)));
    LocalNotify::CancelAllNotifications();
    EXPECT_THAT(LocalNotifyPlugin::Read(), IsEmpty());
}

TEST_F(NotifyTest, TheNextRunCancelsABatchThatAQuitFollowed) {
    ScheduleTwo();
    Restart();
    EXPECT_THAT(LocalNotifyPlugin::Read(), ElementsAre(Key(0), Key(1)));
    StartServices();
    RunFrames();
    EXPECT_THAT(LocalNotifyPlugin::Read(), IsEmpty());
}

TEST_F(NotifyTest, QuittingFlushesTheQueueOverADamagedFile) {
    // The broken JSON counts as an empty list, so the flushed notification gets id 0 and replaces
    // the file's contents.
    WriteFile(folder.Path() / "data/notifications.json", R"([{"id": "zero"}, )");
    LocalNotify::RegisterScheduleNotification(60, "Coins are waiting", "Fendrake", "Ting");
    Restart();
    EXPECT_THAT(LocalNotifyPlugin::Read(), ElementsAre(Key(0)));
}

TEST_F(NotifyTest, ASecondComponentGivesWay) {
    const Ref<LocalNotify> first = LocalNotify::Instance();
    const Ref<LocalNotify> second = SceneObject::Create("Second")->AddComponent<LocalNotify>();
    RunFrames();
    // A Ref tests false once its object is destroyed, so this shows that the later component
    // removed itself.
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalNotify::Instance(), first);
}

}  // namespace
}  // namespace fendrake
