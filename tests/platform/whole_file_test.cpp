/*
 * Checks that platform's reads, writes and appends of whole files either do all they were asked or
 * leave the disk in a known state. Each test makes its files in a temporary folder, may set a
 * fault through platform::file_faults, makes the call, then compares the result, the bytes and
 * often the folder's listing. Faults are state shared by the whole process, so they are cleared
 * around each test and between steps. Later tests kill a copy of the process in the middle of a
 * write, or use a size limit and a small mounted disk.
 */
#include "platform/whole_file.h"
#include "tests/support/failing_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileWrite;

// googletest builds a new fixture for each test, so each starts with an empty folder, which
// QTemporaryDir removes with its contents at the end.
class WholeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running with paths into a folder that was
        // never made.
        ASSERT_TRUE(folder.isValid());
        platform::file_faults::clear();
    }
    // Runs even when an ASSERT ended the body early, so a fault left set there does not reach the
    // next test.
    void TearDown() override { platform::file_faults::clear(); }

    QString path(const char *name) const { return folder.filePath(name); }

    // Goes through QFile and not platform::write_file, so a test's starting state does not depend
    // on the code under test. WriteOnly truncates: a shorter content leaves nothing of a longer
    // one.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A failed ASSERT returns from put only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder;
};

TEST_F(WholeFiles, AFileIsReadWholeOrUpToALimit)
{
    put(path("a.kdv"), QByteArray("0123456789"));
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray("0123456789"));
    EXPECT_EQ(platform::read_file(path("a.kdv"), 4), QByteArray("0123"));
    // A limit past the end is no error: 72 on a file of 10 bytes gives the 10.
    EXPECT_EQ(platform::read_file(path("a.kdv"), 72), QByteArray("0123456789"));
    put(path("empty.kdv"), QByteArray());
    // An empty file is a successful read of no bytes; a result without a value would compare
    // unequal here.
    EXPECT_EQ(platform::read_file(path("empty.kdv")), QByteArray());
}

TEST_F(WholeFiles, AMissingFileOrAFolderCannotBeRead)
{
    EXPECT_FALSE(platform::read_file(path("missing.kdv")).has_value());
    EXPECT_FALSE(platform::read_file(folder.path()).has_value());
    EXPECT_FALSE(platform::read_file(QString()).has_value());
}

TEST_F(WholeFiles, AReadFaultFailsOnlyTheReadsThatReachIt)
{
    put(path("a.kdv"), QByteArray(200, 'x'));
    platform::file_faults::fail_reads_from(100);
    // The fault starts at byte 100, so a read limited to 72 ends before it, while the unlimited
    // read of 200 bytes runs into it.
    EXPECT_EQ(platform::read_file(path("a.kdv"), 72), QByteArray(72, 'x'));
    EXPECT_FALSE(platform::read_file(path("a.kdv")).has_value());
    platform::file_faults::clear();
    EXPECT_EQ(platform::read_file(path("a.kdv"))->size(), 200);
}

TEST_F(WholeFiles, AWriteReplacesTheFileWithExactlyTheBytes)
{
    // Longer than what replaces it: a write that did not cut the file would leave 497 old bytes
    // after "new".
    put(path("a.kdv"), QByteArray(500, 'o'));
    EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray("new")), FileWrite::written);
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray("new"));
    EXPECT_EQ(platform::write_file(path("b"), QByteArray("b")), FileWrite::written);
    EXPECT_TRUE(QFile::exists(path("b")));
}

TEST_F(WholeFiles, AWriteThatFailsPartWayLeavesTheOldFileWholeAndNothingBesideIt)
{
    const QByteArray old_bytes(300, 'o');
    put(path("a.kdv"), old_bytes);
    platform::file_faults::fail_writes_from(100);
    EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray(400, 'n')), FileWrite::failed);
    EXPECT_EQ(platform::read_file(path("a.kdv")), old_bytes);
    // With no old file to keep, the 100 bytes taken before the fault must not show up as a short
    // new.kdv.
    EXPECT_EQ(platform::write_file(path("new.kdv"), QByteArray(400, 'n')), FileWrite::failed);
    EXPECT_FALSE(QFile::exists(path("new.kdv")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.kdv"});
}

TEST_F(WholeFiles, AFileUnderAFileOrInPlaceOfAFolderCannotBeCreated)
{
    put(path("plain"), QByteArray("p"));
    // "plain" is a file, so nothing can be made under it; this is told apart from a write that
    // fails.
    EXPECT_EQ(platform::write_file(path("plain/a.kdv"), QByteArray("x")), FileWrite::not_created);
    ASSERT_TRUE(QDir(folder.path()).mkdir("dir.kdv"));
    // Either of the other results will do here; what counts is that the folder is not replaced.
    EXPECT_NE(platform::write_file(path("dir.kdv"), QByteArray("x")), FileWrite::written);
    EXPECT_TRUE(QFileInfo(path("dir.kdv")).isDir());
}

TEST_F(WholeFiles, ASyncInterruptedByASignalIsTriedAgain)
{
    put(path("a.kdv"), QByteArray(300, 'o'));
    // The file's sync and the folder's, interrupted twice each.
    platform::file_faults::interrupt_syncs(4);
    EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray("new")), FileWrite::written);
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray("new"));
}

// Between its last steps a write's new file stands beside the old one under
// the one name the game gives it; the folder is synced once the new file is
// in place.
TEST_F(WholeFiles, TheNewFileTakesTheOldOnesPlaceFromItsOwnNameAndTheFolderIsSyncedAfter)
{
    using Stage = platform::file_faults::WriteStop::Stage;
    // One point where the write is stopped, with the bytes read under the old name and the names
    // listed at that moment.
    struct Case {
        const char *name;
        Stage stage;
        QByteArray file;
        QStringList folder;
    };
    const QStringList alone{"a.kdv"};
    // In name order, as entryList sorts by default, since the lists are compared element by
    // element.
    const QStringList with_new{"a.kdv", "a.kdv.grabando"};
    // At the first stop the new bytes are on the disk but no second name is listed; that holds
    // only where the file system can make a file without a name.
    const Case cases[] = {
        {"all on the disk", Stage::synced, "old", alone},
        {"beside the old one", Stage::beside, "old", with_new},
        {"in place", Stage::in_place, "new", alone},
        {"the folder synced", Stage::folder_synced, "new", alone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        put(path("a.kdv"), QByteArray("old"));
        // Shows that the stage was reached; otherwise the checks in the callback could be missed
        // without a failure.
        bool stopped = false;
        // This callback returns, so the write goes on from the stop and still ends as written.
        platform::file_faults::stop_writes_at({c.stage}, [&] {
            stopped = true;
            EXPECT_EQ(platform::read_file(path("a.kdv")), c.file);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), c.folder);
        });
        EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray("new")), FileWrite::written);
        EXPECT_TRUE(stopped);
        platform::file_faults::clear();
    }
    EXPECT_EQ(platform::new_file_beside(path("a.kdv")), path("a.kdv.grabando"));
}

TEST_F(WholeFiles, TheNextWriteRemovesANewFileLeftBesideTheOldOne)
{
    put(path("a.kdv"), QByteArray("old"));
    put(path("a.kdv.grabando"), QByteArray("left by a write that was killed"));
    // The new content is three bytes long, so this write fails after its first byte, and the left
    // file must be gone even so.
    platform::file_faults::fail_writes_from(1);
    EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray("new")), FileWrite::failed);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.kdv"});
    platform::file_faults::clear();
    // Here there is no b.kdv yet: a left file must not stop a first write either.
    put(path("b.kdv.grabando"), QByteArray("left"));
    EXPECT_EQ(platform::write_file(path("b.kdv"), QByteArray("b")), FileWrite::written);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.kdv", "b.kdv"}));
}

TEST_F(WholeFiles, AReplacedFileKeepsItsPermissionsAndALinkStaysALink)
{
    put(path("a.kdv"), QByteArray("old"));
    ASSERT_TRUE(QFile::setPermissions(path("a.kdv"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Read back from the file and not taken from the flags above, because Qt also reports the
    // current user's rights.
    const QFile::Permissions before = QFile::permissions(path("a.kdv"));
    ASSERT_TRUE(QFile::link(path("a.kdv"), path("enlace.kdv")));
    // The bytes must land in the link's target. Putting a new file in place of the path as given
    // would turn the link into a plain file and leave a.kdv old.
    EXPECT_EQ(platform::write_file(path("enlace.kdv"), QByteArray("new")), FileWrite::written);
    EXPECT_TRUE(QFileInfo(path("enlace.kdv")).isSymLink());
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(path("a.kdv")), before);
}

// Where the file system makes no file without a name, the new file has its
// name from the start: a game killed at any point leaves that one file at
// most, which the next write removes.
TEST_F(WholeFiles, WithoutUnnamedFilesAKilledWriteLeavesAtMostTheNewFileBeside)
{
    using platform::file_faults::WriteStop;
    const QByteArray new_bytes(400, 'n');
    const WriteStop stops[] = {{WriteStop::Stage::bytes_written, 0},
                               {WriteStop::Stage::bytes_written, 200},
                               {WriteStop::Stage::synced},
                               {WriteStop::Stage::beside},
                               {WriteStop::Stage::in_place}};
    for (const WriteStop &stop : stops) {
        // Offsets stay below 1000, so the number tells both stage and offset: its last three
        // digits are the offset.
        SCOPED_TRACE(static_cast<int>(stop.stage) * 1000 + stop.offset);
        put(path("a.kdv"), QByteArray("old"));
        // The faults are set inside the copy and end with it, which is why this process sets its
        // own below.
        const test_support::KilledRun run = test_support::run_killed_in_copy([&] {
            platform::file_faults::without_unnamed_files();
            platform::file_faults::stop_writes_at(stop, test_support::wait_to_be_killed);
            platform::write_file(path("a.kdv"), new_bytes);
        });
        ASSERT_TRUE(run.waited && run.killed) << run.trouble.toStdString();
        // Of these stops only this one comes after the new file has taken the name; at the other
        // four the old bytes must still be there.
        const bool in_place = stop.stage == WriteStop::Stage::in_place;
        EXPECT_EQ(platform::read_file(path("a.kdv")), in_place ? new_bytes : QByteArray("old"));
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left == QStringList{"a.kdv"} ||
                    left == QStringList({"a.kdv", "a.kdv.grabando"}))
            << left.join(' ').toStdString();

        // The next write runs under the same condition, possibly with a left file holding the very
        // name it needs.
        platform::file_faults::without_unnamed_files();
        EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray("again")), FileWrite::written);
        platform::file_faults::clear();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.kdv"});
    }
    // The last round cleared this setting, so it is set again; the file now holds "again", which
    // the failed write must keep.
    platform::file_faults::without_unnamed_files();
    platform::file_faults::fail_writes_from(100);
    EXPECT_EQ(platform::write_file(path("a.kdv"), new_bytes), FileWrite::failed);
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray("again"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.kdv"});
}

// A file shared by several accounts stays its owner's: it is written in
// place, and an append then writes only what it adds.
TEST_F(WholeFiles, AFileOfAnotherOwnerIsWrittenInPlaceAndStaysTheirs)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "not root: only root can make a file of another owner";
    }
    const QByteArray old_bytes(300, 'o');
    put(path("a.kdv"), old_bytes);
    ASSERT_EQ(::chown(QFile::encodeName(path("a.kdv")).constData(), 1234, 1235), 0);
    // Root makes these writes, so a new file put in place of the old would normally belong to
    // root; the unchanged ids show that the same file was written.
    const auto expect_theirs = [&] {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path("a.kdv")).constData(), &status), 0);
        EXPECT_EQ(status.st_uid, 1234u);
        EXPECT_EQ(status.st_gid, 1235u);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.kdv"});
    };
    EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray(500, 'n')), FileWrite::written);
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray(500, 'n'));
    expect_theirs();

    // Opening an existing file only truncates it, so the owner set above remains.
    put(path("a.kdv"), old_bytes);
    // The second argument is what the caller last read from the file, and the third is what to add
    // to it.
    EXPECT_EQ(platform::append_file(path("a.kdv"), old_bytes, "added"), FileWrite::written);
    EXPECT_EQ(platform::read_file(path("a.kdv")), old_bytes + "added");
    expect_theirs();

    // Failing part way, the write leaves what it wrote; the append, the
    // bytes the file held.
    platform::file_faults::fail_writes_from(100);
    // The fault does not touch put, which writes all 300 bytes.
    put(path("a.kdv"), old_bytes);
    EXPECT_EQ(platform::append_file(path("a.kdv"), old_bytes, QByteArray(200, 'n')),
              FileWrite::failed);
    // The fault counts the bytes being written, not the place in the file: 100 of the 200 added
    // are taken after the 300 held, which makes 400.
    EXPECT_EQ(platform::read_file(path("a.kdv")), old_bytes + QByteArray(100, 'n'));
    EXPECT_EQ(platform::write_file(path("a.kdv"), QByteArray(200, 'n')), FileWrite::failed);
    // Written in place, the file was cut first, so nothing of its 400 bytes remains but the 100
    // new ones taken before the fault.
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray(100, 'n'));
    platform::file_faults::clear();
    // A file that changed since it was read is not added to.
    EXPECT_EQ(platform::append_file(path("a.kdv"), old_bytes, "added"), FileWrite::failed);
    EXPECT_EQ(platform::read_file(path("a.kdv")), QByteArray(100, 'n'));
    expect_theirs();
}

} // namespace

namespace {

// The same on disks that really fail: a file-size limit in a child process,
// and a tiny file system filled up (as root).
class WholeFilesOnAFailingDisk : public WholeFiles {
protected:
    // The old file, with a new one five times too long for the limit.
    const QByteArray old_bytes = QByteArray(300, 'o');
    // The limit set below is 1000 bytes: the old file fits under it and this one passes it.
    const QByteArray new_bytes = QByteArray(5000, 'n');

    // Lists the file's own folder, so it also serves for files on a mounted disk inside the test's
    // folder.
    void expect_old_file_alone(const QString &file) const
    {
        EXPECT_TRUE(platform::read_file(file) == old_bytes) << "the old file, byte for byte";
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(file).fileName()});
    }
};

TEST_F(WholeFilesOnAFailingDisk, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile)
{
    // This body runs twice. In the parent there is no child case and it goes on below; in the
    // child it gets the path the parent passed, makes the write, reports and returns.
    if (const auto file = test_support::child_case()) {
        // The limit holds for the whole process, so it is set in the child, where it cannot
        // disturb other tests.
        test_support::limit_file_size(1000);
        const FileWrite result = platform::write_file(*file, new_bytes);
        test_support::report_to_parent(QStringLiteral("result"),
                                       QString::number(static_cast<int>(result)));
        return;
    }
    put(path("a.kdv"), old_bytes);
    const test_support::ChildRun run = test_support::run_test_in_child(path("a.kdv"));
    ASSERT_TRUE(run.finished && run.exit_code == 0) << run.output.toStdString();
    // A child that ended well without reaching the write would send no report, and is caught here.
    ASSERT_EQ(run.reports.size(), 1u) << run.output.toStdString();
    EXPECT_EQ(run.reports[0].second, QString::number(static_cast<int>(FileWrite::failed)));
    expect_old_file_alone(path("a.kdv"));
}

TEST_F(WholeFilesOnAFailingDisk, AFullDiskFailsTheWriteAndKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("disco"));
    const QString file = path("disco/a.kdv");
    test_support::SmallTmpfs disk(path("disco"));
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.skip_reason().toStdString();
    }
    // Written once the disk is mounted, as a file put in the folder earlier would be hidden by the
    // mount, and before the disk is filled.
    put(file, old_bytes);
    ASSERT_TRUE(disk.fill_up());
    EXPECT_EQ(platform::write_file(file, new_bytes), FileWrite::failed);
    // Even one byte fails: the 300 of the old file cannot be given up for it, since they must stay
    // until the new file is whole.
    EXPECT_EQ(platform::write_file(file, QByteArray("n")), FileWrite::failed);
    expect_old_file_alone(file);
}

// With no room for one more file, the new file cannot be made: a file that
// exists, and would have opened for writing, fails as a write does.
TEST_F(WholeFilesOnAFailingDisk, ADiskWithoutRoomForAnotherFileFailsTheWriteAndKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("disco"));
    const QString file = path("disco/a.kdv");
    test_support::SmallTmpfs disk(path("disco"), 2);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.skip_reason().toStdString();
    }
    put(file, old_bytes);
    EXPECT_EQ(platform::write_file(file, new_bytes), FileWrite::failed);
    // No b.kdv exists, so the same lack of room is reported as not_created, whereas the existing
    // a.kdv gives failed.
    EXPECT_EQ(platform::write_file(path("disco/b.kdv"), new_bytes), FileWrite::not_created);
    expect_old_file_alone(file);
}

} // namespace
