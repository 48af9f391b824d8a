#pragma once

#include <QPrinter>

#include <deque>
#include <memory>

class QWidget;

namespace platform {

// The print dialog: runs the system's dialog over one printer that keeps its
// settings for the run. Without a printer installed it offers printing to a
// PDF file.
class PrintDialog {
public:
    PrintDialog();
    ~PrintDialog();
    PrintDialog(const PrintDialog &) = delete;
    PrintDialog &operator=(const PrintDialog &) = delete;

    // True when the user accepted the dialog.
    bool execute(QWidget *owner);
    QPrinter &printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

// Test hooks: while scripted, execute() answers from the queue (accepted when
// empty) and the printer prints to the PDF file set here, or to a print queue
// of the system chosen by name.
namespace print_dialogs {
void set_scripted(bool scripted, const QString &pdf_file = QString());
void set_scripted_queue(const QString &printer_name);
void queue_answer(bool accepted);
int shown();
} // namespace print_dialogs

} // namespace platform
