/*
 * Puts saved preferences through restarts, a kill, a second running copy, damaged database files,
 * a full disk and a folder without write rights, then checks what can still be read. Values go
 * through SetInt and SetString into preferences.db in the data folder, and RestartEngine plays the
 * part of the next run of the game. Cases that end the process or give up its rights run in a
 * child through EXPECT_EXIT, after which the parent reads what the child left on disk. Two device
 * tests at the end cover links and locale names.
 */
#include "engine/platform/preferences.h"

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/folder_lock.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

/// While this lives, no file can grow or be written to.
class FullDisk {
public:
    // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignoring the
    // signal first turns that into a failed write.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again in the destructor.
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};

class PreferencesTest : public EngineTest {
protected:
    std::filesystem::path data = Platform::Current().dataFolder;
};

TEST_F(PreferencesTest, ValuesAndDeletionsOutlastTheRun) {
    // The s suffix keeps the bytes after the zero; a plain literal would be cut off there.
    const std::string awkward = "12'); DROP TABLE preferences; --\0零食"s;
    Preferences::SetString("text", awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("number", -7);
    Preferences::SetInt("wide", -(std::int64_t{1} << 40));
    Preferences::SetInt("gone", 1);
    // Flushing first means that the deletion has to remove a saved row, not just cancel a pending
    // write.
    Preferences::Flush();
    Preferences::DeleteKey("gone");
    RestartEngine();

    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    EXPECT_EQ(Preferences::GetInt("wide"), -(std::int64_t{1} << 40));
    // Text is not parsed as a number, so "12" gives the fallback of 3.
    EXPECT_EQ(Preferences::GetInt("digits", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    RestartEngine();
    EXPECT_FALSE(Preferences::HasKey("text"));
}

TEST_F(PreferencesTest, AKilledGameKeepsEveryFinishedFrame) {
    const auto playAndDie = [this] {
        Preferences::SetInt("gold", 1);
        RunFrames();
        Preferences::SetInt("gold", 2);
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so the kill leaves the parent alive. The parent never
    // sets gold itself, so the 1 it reads comes from the frame the child finished, and the 2 set
    // after that frame is gone.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(PreferencesTest, ASecondCopyIsRefused) {
    {
        const FolderLock firstCopy(data);
        EXPECT_THAT(Preferences::Open, testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(Preferences::Open());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideUntouched) {
    Preferences::SetString("save", std::string(20000, 'x'));
    RestartEngine();
    const std::string whole = *ReadFile(data / "preferences.db");
    // The long value makes the file reach well past byte 4096; in a shorter file the replace would
    // throw.
    const std::string damages[] = {"not a database", whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(4096, 64, 64, '\xff')};

    for (int number = 1; const std::string& damaged : damages) {
        // No restart comes between this write and HasKey, so the damaged bytes must be in place
        // before the first call that asks for a preference.
        WriteFile(data / "preferences.db", damaged);
        EXPECT_FALSE(Preferences::HasKey("save"));
        Preferences::SetInt("fresh", number);
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("fresh"), number);
        // The number goes up here, after its last use in the round, so the three damaged files are
        // expected as 1, 2 and 3, with the earlier ones still in the folder.
        EXPECT_TRUE(ReadFile(data / fmt::format("preferences.damaged-{}.db", number++)) == damaged);
        RestartEngine();
    }
}

/// A number as SQLite writes it into its pages, most significant byte first.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index) {
        // Without the cast a byte such as 0xff could be negative as a char and fill the upper bits
        // with ones. The bytes 0x10 0x00 give 0x10 << 8 | 0 = 4096.
        number = number << 8 | static_cast<std::uint8_t>(bytes.at(at + index));
    }
    return number;
}

TEST_F(PreferencesTest, TheRowsOfADamagedFileThatStillReadAreCarriedOver) {
    Preferences::SetString("GameData", std::string(3000, 'g'));
    Preferences::SetInt("gold", 7);
    Preferences::SetString("gone", std::string(40000, 'x'));
    Preferences::Flush();
    Preferences::DeleteKey("gone");
    RestartEngine();
    std::string damaged = *ReadFile(data / "preferences.db");
    // A write-ahead log left behind could hold rows that the main file lacks, and the bytes edited
    // below would not be the whole database.
    ASSERT_FALSE(std::filesystem::exists(data / "preferences.db-wal"));
    // The first trunk of the free list, which the deleted row left behind, claims far more pages than the file has.
    const std::size_t pageSize = BigEndianAt(damaged, 16, 2);
    const std::size_t trunk = BigEndianAt(damaged, 32, 4);
    // Zero would mean an empty free list, and page 1 holds the file header, so neither could be
    // damaged as intended.
    ASSERT_GT(trunk, 1);
    // Pages count from 1, so with pages of 4096 bytes page 3 starts at 8192. The trunk's entry
    // count follows its 4-byte link to the next trunk, here at 8196.
    damaged.replace((trunk - 1) * pageSize + 4, 4, "\x7f\xff\xff\xff");
    WriteFile(data / "preferences.db", damaged);

    const LogRecorder log;
    RestartEngine();
    EXPECT_EQ(Preferences::GetString("GameData"), std::string(3000, 'g'));
    EXPECT_EQ(Preferences::GetInt("gold"), 7);
    EXPECT_TRUE(ReadFile(data / "preferences.damaged-1.db") == damaged);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("2 of its values still read whole, and are carried over")));
    // And they are in the new file.
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("gold"), 7);
    // A second file set aside would mean that the rebuilt database was itself found damaged.
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.damaged-2.db"));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
    Preferences::SetInt("gold", 1);
    Preferences::Flush();
    {
        const FullDisk full;
        Preferences::SetInt("gold", 2);
        RunFrames();
        Preferences::SetInt("gems", 3);
        RunFrames();
    }
    // Two frames fail to save, yet the pattern has room for a single line, so the second failure
    // must stay silent.
    EXPECT_THAT(TakeErrors(), testing::MatchesRegex("Cannot save to [^\n]*\n"));
    RestartEngine();
    // Both changes outlive the failed saves and are written once there is room: 2 + 3 = 5.
    EXPECT_EQ(Preferences::GetInt("gold") + Preferences::GetInt("gems"), 5);

    {
        const FullDisk full;
        Preferences::SetInt("gold", 4);
        // This run ends while the disk is still full, so its 4 is lost and the 2 saved before
        // remains.
        RestartEngine();
    }
    EXPECT_THAT(TakeErrors(), HasSubstr("Cannot save"));
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
}

TEST_F(PreferencesTest, ALimitOnTheSizeOfFilesFailsTheWriteRatherThanTheGame) {
    Preferences::SetString("save", "old");
    // The default action would kill the game on an oversized write. The restart comes after it, so
    // the engine itself has to see to it that the write merely fails.
    std::signal(SIGXFSZ, SIG_DFL);
    RestartEngine();
    const auto playUnderALimit = [this] {
        const rlimit small{4096, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &small);
        Preferences::SetString("save", std::string(20000, 'x'));
        // Leaving through _exit skips the exit handlers and static destructors the child shares
        // with the parent. Zero means that Flush returned false and the error was reported.
        _exit(!Preferences::Flush() && TakeErrors().starts_with("Cannot save") ? 0 : 1);
    };
    EXPECT_EXIT(playUnderALimit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Preferences::GetString("save"), "old");
}

TEST_F(PreferencesTest, AGameStartedOnAFullDiskShowsTheSaveAndLeavesItAlone) {
    Preferences::SetInt("gold", 1);
    RestartEngine();
    int shown = 0;
    {
        const FullDisk full;
        shown = Preferences::GetInt("gold");
        Preferences::SetInt("gold", 0);
        // Restarting while the disk is full gives the 0 no chance to be saved later, so the file
        // must still hold 1.
        RestartEngine();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_NE(TakeErrors(), "");
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(PreferencesTest, AReadOnlyFolderStillShowsTheSave) {
    using std::filesystem::perms;
    Preferences::SetInt("gold", 1);
    RestartEngine();
    const auto playWithoutRights = [this] {
        constexpr uid_t kNobody = 65534;
        // Rights are changed before the user is, since the new user would not own these folders.
        // The outer folder is opened up so that the new user can still reach the data folder
        // inside it.
        permissions(folder.Path(), perms::all);
        permissions(data, perms{0555});
        // Root ignores permission bits, so a test run as root must first become another user.
        const bool isUnprivileged = geteuid() != 0 || seteuid(kNobody) == 0;
        const int shown = Preferences::GetInt("gold");
        Preferences::SetInt("gold", 2);
        // The exit code carries the value shown, which should be 1; a failed condition turns it
        // into 0.
        _exit(isUnprivileged && !Preferences::Flush() && TakeErrors().find("folder is read-only") != std::string::npos
                  ? shown
                  : 0);
    };
    EXPECT_EXIT(playWithoutRights(), testing::ExitedWithCode(1), "");
    permissions(data, perms::owner_all);
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebAndMailLinksOpen) {
    std::vector<std::string> opened;
    Links::OnOpen() += [&](const std::string& address) { opened.push_back(address); };
    // The third web address has an accepted scheme, so it is the line break inside it that gets it
    // refused.
    for (const char* address :
         {"https://a.example/?b=1", "file:///etc/passwd", "--help", "http://a\nb", "mailto:a@b"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?b=1", "mailto:a@b"));
}

TEST_F(DeviceTest, LocalesNameTheirLanguage) {
    // The region picks the Chinese script, and the encoding after the dot is ignored. "kok" begins
    // like "ko" for Korean, so comparing just two letters would name the wrong language; unknown
    // codes fall back to English.
    const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                         {"zh_TW", "ChineseTraditional"},
                                                         {"de", "German"},
                                                         {"kok_IN", "English"},
                                                         {"C", "English"}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language);
    }
}

}  // namespace
}  // namespace engine
