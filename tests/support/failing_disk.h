#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Real disks that fail, for the tests of everything the game writes: a child
// process under a file-size limit, and a tiny file system filled up.

namespace test_support {

// A tmpfs of 64 KiB mounted over a folder, which it hides while mounted;
// with `files` given, it holds no more than that many files and folders, its
// own folder included. Mounting needs root; `skip_reason()` says why it is
// not mounted.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString &folder, int files = 0);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return skip_reason_.isEmpty(); }
    QString skip_reason() const { return skip_reason_; }

    // Takes every free byte with a file in the subfolder "relleno", so that
    // the folder's own files stay as they are. True once not even one more
    // byte can be written in a new file.
    bool fill_up();

private:
    QString folder_;
    QString skip_reason_;
};

// The current test run again in a child process: the same test binary,
// filtered to the same test, which finds the case it is given in
// `child_case()` and its data in `child_value()`.
struct ChildRun {
    bool finished = false;
    int exit_code = -1;
    QString output; // everything it printed, for the failure message
    // The lines it reported with `report_to_parent`, as (key, value).
    std::vector<std::pair<QString, QString>> reports;
};
ChildRun run_test_in_child(const QString &child_case,
                           const std::vector<std::pair<QString, QString>> &values = {});

// In the child run: the case it was given; nothing in the parent.
std::optional<QString> child_case();
QString child_value(const QString &key);
void report_to_parent(const QString &key, const QString &value);

// A crash in the middle of some work: `work` runs in a copy of this process
// (fork), which is killed with SIGKILL, by this one, as soon as it calls
// `wait_to_be_killed()`. Nothing of the copy's own ending runs.
struct KilledRun {
    bool waited = false; // it reached wait_to_be_killed()
    bool killed = false; // and SIGKILL ended it
    QString trouble;     // what went wrong otherwise
};
KilledRun run_killed_in_copy(const std::function<void()> &work);
// In the copy: tells the parent to kill it now, and waits for that.
void wait_to_be_killed();

// Another account's work: `work` runs in a copy of this process (fork) under
// the user `uid` and the group `gid` alone, with their rights and no more,
// and the copy sends back what `work` returns. Needs root; `trouble` says
// what went wrong.
struct AccountRun {
    bool finished = false;
    QString result;
    QString trouble;
};
AccountRun run_in_copy_as(unsigned uid, unsigned gid, const std::function<QString()> &work);
// Why run_in_copy_as cannot run here; empty when it can.
QString why_no_other_account();

// From now on this process cannot make a file longer than `bytes`: a write
// past it fails (EFBIG) instead of killing the process.
void limit_file_size(long bytes);

} // namespace test_support
