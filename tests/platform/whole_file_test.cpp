/*
 * Checks that platform::read_file and platform::write_file treat a file as a whole: a read gives
 * the bytes or no value, and a write replaces everything or leaves the old file as it was. The
 * first tests work in a temporary folder with faults injected at chosen byte positions, and the
 * later ones repeat the failed write under a file-size limit in a child process and on a full
 * tmpfs. The injected faults are global, so the fixture clears them before and after each test.
 */
#include "platform/whole_file.h"
#include "tests/support/failing_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::FileWrite;

class WholeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::file_faults::clear();
    }
    void TearDown() override { platform::file_faults::clear(); }

    QString path(const char *name) const { return folder.filePath(name); }

    static void put(const QString &path, const QByteArray &bytes)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The file is closed
        // by its destructor, so the bytes are out before the caller goes on.
        QFile file(path);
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
    EXPECT_EQ(platform::read_file(path("a.kdv"), 72), QByteArray("0123456789"));
    put(path("empty.kdv"), QByteArray());
    // An optional without a value never equals a byte array, so this also proves that an empty
    // file counts as read.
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
    // The 72 bytes end before the fault at 100; the unlimited read of the 200 bytes runs into it
    // and gives no value, not the first 100.
    EXPECT_EQ(platform::read_file(path("a.kdv"), 72), QByteArray(72, 'x'));
    EXPECT_FALSE(platform::read_file(path("a.kdv")).has_value());
    platform::file_faults::clear();
    EXPECT_EQ(platform::read_file(path("a.kdv"))->size(), 200);
}

TEST_F(WholeFiles, AWriteReplacesTheFileWithExactlyTheBytes)
{
    // The old content is longer than the new, so a write that did not cut the file would leave
    // some of the 500 bytes behind.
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
    // With no old file to keep, a failed write must not leave the first 100 bytes under the new
    // name.
    EXPECT_EQ(platform::write_file(path("new.kdv"), QByteArray(400, 'n')), FileWrite::failed);
    EXPECT_FALSE(QFile::exists(path("new.kdv")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"a.kdv"});
}

TEST_F(WholeFiles, AFileUnderAFileOrInPlaceOfAFolderCannotBeCreated)
{
    put(path("plain"), QByteArray("p"));
    // "plain" is a file, so no folder of that name can hold the new one.
    EXPECT_EQ(platform::write_file(path("plain/a.kdv"), QByteArray("x")), FileWrite::not_created);
    ASSERT_TRUE(QDir(folder.path()).mkdir("dir.kdv"));
    EXPECT_NE(platform::write_file(path("dir.kdv"), QByteArray("x")), FileWrite::written);
    EXPECT_TRUE(QFileInfo(path("dir.kdv")).isDir());
}

} // namespace

namespace {

// The same on disks that really fail: a file-size limit in a child process,
// and a tiny file system filled up (as root).
class WholeFilesOnAFailingDisk : public WholeFiles {
protected:
    // The old file, with a new one five times too long for the limit.
    const QByteArray old_bytes = QByteArray(300, 'o');
    const QByteArray new_bytes = QByteArray(5000, 'n');

    void expect_old_file_alone(const QString &file) const
    {
        EXPECT_TRUE(platform::read_file(file) == old_bytes) << "the old file, byte for byte";
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(file).fileName()});
    }
};

TEST_F(WholeFilesOnAFailingDisk, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile)
{
    // This body runs in both processes. In the child, child_case gives the path handed over by the
    // parent, and the branch returns before the parent's half, which would start another child.
    if (const auto file = test_support::child_case()) {
        // The limit stays in the child. The 300 old bytes fit under it and the 5000 new ones do
        // not.
        test_support::limit_file_size(1000);
        const FileWrite result = platform::write_file(*file, new_bytes);
        test_support::report_to_parent(QStringLiteral("result"),
                                       QString::number(static_cast<int>(result)));
        return;
    }
    put(path("a.kdv"), old_bytes);
    const test_support::ChildRun run = test_support::run_test_in_child(path("a.kdv"));
    // A clean exit shows that the write came back with a result and that the limit did not end the
    // child.
    ASSERT_TRUE(run.finished && run.exit_code == 0) << run.output.toStdString();
    ASSERT_EQ(run.reports.size(), 1u) << run.output.toStdString();
    EXPECT_EQ(run.reports[0].second, QString::number(static_cast<int>(FileWrite::failed)));
    expect_old_file_alone(path("a.kdv"));
}

TEST_F(WholeFilesOnAFailingDisk, AFullDiskFailsTheWriteAndKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("disco"));
    const QString file = path("disco/a.kdv");
    // The folder must exist before the mount, and the old file is written after it so that it lies
    // on the small disk.
    test_support::SmallTmpfs disk(path("disco"));
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.skip_reason().toStdString();
    }
    put(file, old_bytes);
    ASSERT_TRUE(disk.fill_up());
    EXPECT_EQ(platform::write_file(file, new_bytes), FileWrite::failed);
    // Even one byte has no room, though it is shorter than the old file, which must not be given
    // up for it.
    EXPECT_EQ(platform::write_file(file, QByteArray("n")), FileWrite::failed);
    expect_old_file_alone(file);
}

} // namespace
