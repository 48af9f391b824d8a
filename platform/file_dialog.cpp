/*
 * Runs the open and save dialogs and turns their outcome into an accepted flag and a path.
 * FileDialog::execute() takes one of two routes: a Qt dialog built afresh from the settings, or an
 * answer from the script queue. Both return the same Answer, so the caller's file name is updated
 * in one place. The script flag, the queue and the record of showings live in one state shared by
 * the whole program, so they outlast each FileDialog.
 */
#include "platform/file_dialog.h"

#include "platform/modal_run.h"
#include "platform/translations.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

#include <deque>
#include <iterator>

namespace platform {

namespace {

// As default-built it means a cancelled dialog; the empty returns below rely on that.
struct Answer {
    bool accepted = false;
    QString path;
};

struct DialogState {
    bool scripted = false;
    std::deque<Answer> answers;
    std::vector<file_dialogs::Shown> shown;
};

DialogState &dialog_state()
{
    static DialogState state;
    return state;
}

bool is_pattern(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The showing is recorded before the queue is looked at, so one that finds no answer is still
// listed.
Answer scripted_answer(const file_dialogs::Shown &showing)
{
    auto &state = dialog_state();
    state.shown.push_back(showing);
    if (state.answers.empty()) {
        return {};
    }
    Answer answer = state.answers.front();
    state.answers.pop_front();
    return answer;
}

// The columns of the file system model that the dialog's detail view shows.
constexpr int size_column = 1;
constexpr int date_column = 3;

// From 1024 bytes up the size has two decimals: 1536 / 1024 gives 1.5 in KB, and 1048576 gives
// 1024, which the loop turns into 1 MB.
QString file_size_text(qint64 bytes)
{
    if (bytes == 1) {
        return QStringLiteral("1 byte");
    }
    if (bytes < 1024) {
        return QStringLiteral("%1 bytes").arg(bytes);
    }
    const char *const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    auto value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // The second condition keeps the index inside the table: the last unit is used however large
    // the value.
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    return spanish_locale().toString(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

// The sizes and dates in Spanish: the file system model writes them in the
// system's language, whatever Qt's default locale.
class SpanishSizesAndDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        const int column = index.column();
        if (role != Qt::DisplayRole || files == nullptr ||
            (column != size_column && column != date_column)) {
            return QIdentityProxyModel::data(index, role);
        }
        // The file system model understands only its own indexes, so the proxy's index is mapped
        // back first.
        const QModelIndex file = mapToSource(index);
        if (column == date_column) {
            return spanish_locale().toString(files->lastModified(file), QLocale::ShortFormat);
        }
        return files->isDir(file) ? QString() : file_size_text(files->size(file));
    }
};

// Every column of the detail view as wide as its head and its widest value.
void fit_columns_to_contents(QFileDialog &dialog)
{
    if (auto *details = dialog.findChild<QTreeView *>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
}

Answer run_real_dialog(QWidget *owner, const FileDialog &settings)
{
    QFileDialog dialog(owner, settings.title());
    // Qt's own dialog, which speaks the game's language: a desktop's dialog
    // would speak the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Needs the option above set first: Qt's own dialog takes a proxy model, a native one does
    // not. The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new SpanishSizesAndDates(&dialog));
    fit_columns_to_contents(dialog);
    if (settings.kind() == FileDialogKind::open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    dialog.setNameFilters(settings.filter().split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    // The folder is set before the name, so that a bare name is selected in that folder. An empty
    // part leaves the dialog's own default.
    const FileDialogStart start = file_dialog_start(settings.file_name());
    if (!start.folder.isEmpty()) {
        dialog.setDirectory(start.folder);
    }
    if (!start.name.isEmpty()) {
        dialog.selectFile(start.name);
    }
    // A named local, so that it lasts through exec() until the return.
    const ModalRun run(dialog);
    // An accepted dialog without a file counts as cancelled, which also keeps constFirst() off an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return {true, dialog.selectedFiles().constFirst()};
}

} // namespace

FileDialogStart file_dialog_start(const QString &file_name)
{
    if (file_name.isEmpty()) {
        return {};
    }
    const QFileInfo info(file_name);
    const QString name = info.fileName();
    const bool has_folder = file_name.contains(QLatin1Char('/'));
    return {has_folder ? info.path() : QString(), is_pattern(name) ? QString() : name};
}

FileDialog::FileDialog(FileDialogKind kind) : kind_(kind) {}

bool FileDialog::execute(QWidget *owner)
{
    const Answer answer = dialog_state().scripted
                              ? scripted_answer({kind_, title_, filter_, file_name_, owner})
                              : run_real_dialog(owner, *this);
    // A cancel keeps the earlier name, so the next showing opens with it again.
    if (answer.accepted) {
        file_name_ = answer.path;
    }
    return answer.accepted;
}

namespace file_dialogs {

void set_scripted(bool scripted)
{
    dialog_state().scripted = scripted;
}

bool scripted()
{
    return dialog_state().scripted;
}

void queue_choice(const QString &path)
{
    dialog_state().answers.push_back({true, path});
}

void queue_cancel()
{
    dialog_state().answers.push_back({});
}

// The reference is to the live list: later showings add to it and clear() empties it.
const std::vector<Shown> &shown()
{
    return dialog_state().shown;
}

// The scripted flag stays as it was.
void clear()
{
    auto &state = dialog_state();
    state.answers.clear();
    state.shown.clear();
}

} // namespace file_dialogs

} // namespace platform
