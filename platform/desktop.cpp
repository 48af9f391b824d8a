/*
 * Wraps the desktop services a window needs: opening documents, the wait cursor and the current
 * folder. One shared state decides whether open_document reaches the desktop or only notes the
 * path.
 */
#include "platform/desktop.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

struct DocumentState {
    bool recording = false;
    std::vector<QString> opened;
};

DocumentState &document_state()
{
    static DocumentState state;
    return state;
}

} // namespace

void open_document(const QString &path)
{
    auto &state = document_state();
    if (state.recording) {
        state.opened.push_back(path);
        return;
    }
    // The path is made absolute against the current folder at this moment, since a file URL
    // carries no folder to resolve it from.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void show_hourglass()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restore_cursor()
{
    // Override cursors form a stack, so each show_hourglass needs its own restore; an extra
    // restore does nothing.
    if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

bool hourglass_shown()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

QString current_folder()
{
    return QDir::currentPath();
}

bool set_current_folder(const QString &folder)
{
    return QDir::setCurrent(folder);
}

namespace documents {

void set_recording(bool recording)
{
    // Switching the mode keeps the paths listed so far; only clear() empties them.
    document_state().recording = recording;
}

const std::vector<QString> &opened()
{
    return document_state().opened;
}

void clear()
{
    document_state().opened.clear();
}

} // namespace documents

} // namespace platform
