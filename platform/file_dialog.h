#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace platform {

enum class FileDialogKind { open, save };

// Where a dialog opens for a file name that may be a pattern such as
// "/escuela/resultad/*.kdv": the folder, and the name to put in the name box
// (empty for a pattern, which the filter already shows).
struct FileDialogStart {
    QString folder;
    QString name;
};
FileDialogStart file_dialog_start(const QString &file_name);

// The open and save dialogs of the game. The filter is in Qt's form,
// "Description (*.ext);;Other (*.*)". An open dialog takes only an existing
// file; a save dialog asks nothing when the file exists and adds no extension
// to the name typed. Neither changes the current folder.
class FileDialog {
public:
    explicit FileDialog(FileDialogKind kind);

    FileDialogKind kind() const { return kind_; }
    void set_title(const QString &title) { title_ = title; }
    QString title() const { return title_; }
    void set_filter(const QString &filter) { filter_ = filter; }
    QString filter() const { return filter_; }
    // The name the dialog opens with; after an accepted dialog, the chosen path.
    void set_file_name(const QString &file_name) { file_name_ = file_name; }
    QString file_name() const { return file_name_; }

    // True when the user chose a file.
    bool execute(QWidget *owner);

private:
    FileDialogKind kind_;
    QString title_;
    QString filter_;
    QString file_name_;
};

// Test hooks: while scripted, no dialog is shown; each showing is recorded
// and answered from the queue, or cancelled when the queue is empty.
namespace file_dialogs {

struct Shown {
    FileDialogKind kind = FileDialogKind::open;
    QString title;
    QString filter;
    QString file_name; // the name it opened with
    QWidget *owner = nullptr;
};

void set_scripted(bool scripted);
bool scripted();
// The next showing is accepted with this path.
void queue_choice(const QString &path);
// The next showing is cancelled.
void queue_cancel();
const std::vector<Shown> &shown();
// Forgets the showings and any unused answers.
void clear();

} // namespace file_dialogs

} // namespace platform
