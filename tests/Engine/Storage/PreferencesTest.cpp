/*
 * Checks that preferences reach the disk when they should, and that two copies of the game can
 * share one file. Preferences keeps values in memory and writes its changes at a flush, a scene
 * change, a pause or the end of the world. The tests read the database directly to see what was
 * really stored, and write to it directly to play the other copy. Later tests hold the database
 * locked, kill a writer, damage the file and take away the disk space.
 */
#include "Engine/Storage/Preferences.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PreferenceFile.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public GameTest {
protected:
    // Opens the file anew and goes round the values in memory, so it shows only what has been
    // committed.
    static PreferenceFile::Values OnDisk() { return PreferenceFile(DataFolder::Path() / "preferences.db").Read(); }
};

TEST_F(PreferencesTest, ValuesOutlastTheWorld) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("x", 0.1f);
    Preferences::SetString("it's", "한글");
    Preferences::SetInt("gone", 1);
    Preferences::Flush();
    // Deleted after the flush, so the deletion itself has to be written when the world ends.
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("x"), 0.1f);
    EXPECT_EQ(Preferences::GetString("it's"), "한글");
    // The key holds a text that is no number, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("it's", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ChangesReachTheDiskOnFlushSceneChangeAndPause) {
    const std::function<void()> moments[] = {Preferences::Flush, [this] { OpenObjects(""); },
                                             [] { World::Current().SetPaused(true); }};
    for (int value = 0; const auto& moment : moments) {
        Preferences::SetInt("key", ++value);
        // In the first round the key is not on the disk at all, and the lookup gives an empty
        // value, which differs from "1" too.
        EXPECT_NE(OnDisk()["key"], std::to_string(value));
        moment();
        EXPECT_EQ(OnDisk()["key"], std::to_string(value));
    }
}

// The other copy of the game is played here by the file itself.
TEST_F(PreferencesTest, WhatAnotherCopyWroteIsSeenAtTheNextWriteOrSceneAndTheLaterWriteWins) {
    PreferenceFile other(DataFolder::Path() / "preferences.db");
    Preferences::SetInt("step", 1);
    Preferences::SetInt("stuck", 1);
    Preferences::Flush();

    // An empty optional deletes its key.
    ASSERT_TRUE(other.Write({{"step", "5"}, {"theirs", "1"}, {"stuck", std::nullopt}}));
    EXPECT_EQ(Preferences::GetInt("step"), 1);
    OpenObjects("");
    EXPECT_EQ(Preferences::GetInt("step"), 5);
    EXPECT_TRUE(Preferences::HasKey("theirs"));
    EXPECT_FALSE(Preferences::HasKey("stuck"));

    ASSERT_TRUE(other.Write({{"step", "9"}, {"later", "1"}, {"unseen", "1"}}));
    // Memory already holds 5, yet this must count as a change. If it were skipped as equal, the
    // flush would leave the other copy's 9 in place.
    Preferences::SetInt("step", 5);
    // This copy has never seen the key, but the deletion must still reach the disk.
    Preferences::DeleteKey("later");
    Preferences::Flush();
    // Only the keys touched here are written, so "theirs" and "unseen" survive the flush.
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"step", "5"}, {"theirs", "1"}, {"unseen", "1"}}));
    EXPECT_EQ(Preferences::GetInt("step"), 5);
    EXPECT_FALSE(Preferences::HasKey("later"));

    ASSERT_TRUE(other.Write({{"after", "1"}}));
    // Takes away "after" as well, which this copy has not read.
    Preferences::DeleteAll();
    Preferences::Flush();
    EXPECT_EQ(OnDisk(), PreferenceFile::Values{});
}

// As the sticker board stores again each sticker that it shows, when another has been peeled off in the other copy.
TEST_F(PreferencesTest, AKeyThatAnotherCopyDeletedIsNotWrittenBackBeforeTheNextScene) {
    PreferenceFile other(DataFolder::Path() / "preferences.db");
    Preferences::SetInt("peeled", 1);
    Preferences::SetInt("also", 1);
    Preferences::Flush();
    ASSERT_TRUE(other.Write({{"peeled", std::nullopt}, {"also", std::nullopt}}));

    // The flush finds that the key it knew has gone from the disk, and drops the new value. "mine"
    // was never there before, so it is written as a new key.
    Preferences::SetInt("peeled", 2);
    Preferences::SetInt("mine", 1);
    Preferences::Flush();
    // Set after the flush that met the deletion, and still not written back. Pausing and resuming
    // does not lift this; only the next scene does, from where a set creates the key afresh.
    Preferences::SetInt("also", 2);
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"mine", "1"}}));
    EXPECT_FALSE(Preferences::HasKey("peeled"));

    OpenObjects("");
    Preferences::SetInt("peeled", 3);
    Preferences::Flush();
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"mine", "1"}, {"peeled", "3"}}));
}

TEST_F(PreferencesTest, AtomicallyGoesOnFromWhatAnotherCopySavedAMomentAgo) {
    const auto give = [] {
        Preferences::Atomically([] {
            const int next = Preferences::GetInt("next");
            Preferences::SetInt(fmt::format("gift{}", next), 1);
            Preferences::SetInt("next", next + 1);
            // A flush inside the atomic block must work and not wait for the lock that the block
            // itself may hold.
            Preferences::Flush();
        });
    };
    give();
    ASSERT_TRUE(PreferenceFile(DataFolder::Path() / "preferences.db").Write({{"gift1", "1"}, {"next", "2"}}));
    // Memory says that next is 1, the disk says 2. Reading anew inside Atomically gives gift2;
    // going by memory would store over the other copy's gift1.
    give();
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"gift0", "1"}, {"gift1", "1"}, {"gift2", "1"}, {"next", "3"}}));

    // Behind a write that holds the file longer than a first read would wait, it goes on from what it knows, and writes
    // later: a wait, not a fault.
    sqlite3* held = nullptr;
    ASSERT_EQ(sqlite3_open((DataFolder::Path() / "preferences.db").c_str(), &held), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(held, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    give();
    EXPECT_TRUE(Preferences::HasKey("gift3"));
    // Closing the connection rolls back its open transaction and frees the file, so the flush
    // below can write.
    sqlite3_close(held);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Preferences::Flush();
    EXPECT_EQ(OnDisk()["next"], "4");
}

// On a loaded machine the other copy's write can take a good part of a second. Neither the choice made behind it nor
// the last flush of a copy that ends behind it may go without the table.
TEST_F(PreferencesTest, ARewardAndTheLastFlushWaitForAnotherCopysSlowWrite) {
    const auto holdWhile = [](const char* changes, const std::function<void()>& meanwhile) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((DataFolder::Path() / "preferences.db").c_str(), &other), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, so the changes are pending, and invisible to
        // others, until the thread commits them 400 ms later.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, changes, nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread finish([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
        meanwhile();
        // The commit must be over before the caller looks at the disk.
        finish.join();
    };
    Preferences::SetInt("next", 1);
    Preferences::Flush();
    holdWhile(
        "UPDATE preferences SET value = '2' WHERE key = 'next'; INSERT INTO preferences VALUES ('gift1', 'theirs')",
        [] {
            Preferences::Atomically([] {
                const int next = Preferences::GetInt("next");
                Preferences::SetString(fmt::format("gift{}", next), "mine");
                Preferences::SetInt("next", next + 1);
            });
        });
    // The block waited and read next as 2. Had it gone on with its own 1, it would have chosen
    // gift1, which is taken.
    EXPECT_EQ(OnDisk(), (PreferenceFile::Values{{"gift1", "theirs"}, {"gift2", "mine"}, {"next", "3"}}));

    Preferences::SetString("gift3", "mine");
    holdWhile("INSERT INTO preferences VALUES ('gift4', 'theirs')", [this] { Restart(); });
    EXPECT_EQ(OnDisk()["gift3"], "mine");
    EXPECT_EQ(OnDisk()["gift4"], "theirs");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesOneWholeFlush) {
    for (int round = 0; round < 12; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it never leaves it: it stores the same number under
        // both keys until it is killed.
        for (int value = 1; writer == 0; ++value) {
            for (const char* key : {"a", "b"}) Preferences::SetInt(key, value);
            Preferences::Flush();
        }
        // The wait grows by 2.5 ms a round, from 0 to 27.5 ms, so that the kill falls at different
        // points of a write.
        usleep(2500 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Unequal values would mean half a flush. Both may be missing if the kill came before the
        // first one.
        EXPECT_EQ(OnDisk()["a"], OnDisk()["b"]);
    }
    EXPECT_FALSE(DataFolder::Exists("preferences.db.damaged"));
}

TEST_F(PreferencesTest, EachDamagedStoreIsSetAsideAndTheGameStartsAfresh) {
    Preferences::SetInt("key", 1);
    Restart();
    const std::string cutShort = DataFolder::Read("preferences.db")->substr(0, 5000);
    // One file is no database at all, the other begins as a real one and breaks off. The second is
    // set aside under a new name, so the first is not overwritten.
    for (const auto& [bytes, aside] : {std::pair{std::string(300, 'x'), "damaged"}, {cutShort, "damaged2"}}) {
        DataFolder::Write("preferences.db", bytes);
        // The damaged bytes are met here, at the first use after the restart, and read as an empty
        // store.
        EXPECT_FALSE(Preferences::HasKey("key"));
        Preferences::SetInt("key", 2);
        Restart();
        EXPECT_EQ(OnDisk()["key"], "2");
        EXPECT_EQ(DataFolder::Read(std::string("preferences.db.") + aside), bytes);
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedAndLosesNothing) {
    Preferences::SetInt("key", 1);
    Preferences::Flush();
    DataFolder::Write("cache", "old");

    rlimit room;
    getrlimit(RLIMIT_FSIZE, &room);
    // A soft limit of 0 makes writes to files fail as on a full disk. The hard limit stays, so
    // that the soft one can be raised again.
    const rlimit noRoom{0, room.rlim_max};
    // By default this signal would end the process at the first write over the limit; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    Preferences::SetInt("key", 2);
    Preferences::Flush();
    Preferences::Flush();
    const bool written = DataFolder::Write("cache", "new");
    setrlimit(RLIMIT_FSIZE, &room);

    // Two flushes failed, but the store is named once: a repeated failure is not logged again.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.db"), HasSubstr("cache")));
    EXPECT_FALSE(written);
    // The old content is whole, so a failed write must not have emptied the file first.
    EXPECT_EQ(DataFolder::Read("cache"), "old");
    EXPECT_EQ(OnDisk()["key"], "1");
    EXPECT_EQ(Preferences::GetInt("key"), 2);
    // The change was kept through the failed flushes and is written without being set again.
    Preferences::Flush();
    EXPECT_EQ(OnDisk()["key"], "2");
}

}  // namespace
}  // namespace Engine
