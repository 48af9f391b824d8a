/*
 * Runs the system's print dialog over a printer that is made once and kept, or, while scripted,
 * sets up that printer and answers without showing a dialog. The script is one state for the whole
 * process, so it governs every PrintDialog, and starting a script discards the answers queued
 * before it.
 */
#include "platform/print_dialog.h"

#include "platform/modal_run.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace platform {

namespace {

struct PrintDialogState {
    bool scripted = false;
    QString pdf_file;
    QString queue;
    std::deque<bool> answers;
    int shown = 0;
};

PrintDialogState &dialog_state()
{
    static PrintDialogState state;
    return state;
}

} // namespace

PrintDialog::PrintDialog() = default;
PrintDialog::~PrintDialog() = default;

QPrinter &PrintDialog::printer()
{
    // Made on first use: asking the system for printers costs time at start-up.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            // Painting on a file printer fails without a file name.
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(QDir::home().filePath(QStringLiteral("dadaza.pdf")));
        }
    }
    return *printer_;
}

bool PrintDialog::execute(QWidget *owner)
{
    auto &state = dialog_state();
    // Scripted runs count as well, although no dialog appears.
    ++state.shown;
    if (state.scripted) {
        if (state.queue.isEmpty()) {
            printer().setOutputFormat(QPrinter::PdfFormat);
            printer().setOutputFileName(state.pdf_file);
        } else {
            // The file name of an earlier PDF run must go: print_queue.cpp treats the printer as a
            // queue only when its format is native and its file name empty.
            printer().setOutputFileName(QString());
            printer().setOutputFormat(QPrinter::NativeFormat);
            printer().setPrinterName(state.queue);
        }
        if (state.answers.empty()) {
            return true;
        }
        const bool accepted = state.answers.front();
        state.answers.pop_front();
        return accepted;
    }
    QPrintDialog dialog(&printer(), owner);
    const ModalRun run(dialog);
    return dialog.exec() == QDialog::Accepted;
}

namespace print_dialogs {

void set_scripted(bool scripted, const QString &pdf_file)
{
    auto &state = dialog_state();
    state.scripted = scripted;
    state.pdf_file = pdf_file;
    state.queue.clear();
    state.answers.clear();
    state.shown = 0;
}

void set_scripted_queue(const QString &printer_name)
{
    // This call clears the queue name, so the name is stored after it. Answers must likewise be
    // queued after this function, or they are lost.
    set_scripted(true);
    dialog_state().queue = printer_name;
}

void queue_answer(bool accepted)
{
    dialog_state().answers.push_back(accepted);
}

int shown()
{
    return dialog_state().shown;
}

} // namespace print_dialogs

} // namespace platform
