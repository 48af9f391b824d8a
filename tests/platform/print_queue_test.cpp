/*
 * Prints a one-page document through a real print queue and checks what the queue ends up with: no
 * job when it starts refusing during the painting, and a readable PDF when the CUPS library cannot
 * be loaded. The fixture takes a queue and points the printer at it; each test then lists the jobs
 * before printing and compares afterwards.
 */
#include "platform/print_queue.h"
#include "tests/support/logged_warnings.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_queue.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using test_support::Jobs;

// False when the painter cannot start or cannot finish on the device; `print_document` gets this
// result from its callback.
bool paint_a_page(QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.drawText(100, 100, QStringLiteral("Dadaza"));
    return painter.end();
}

// Documents handed to a real print queue (see tests/support/print_queue.h).
class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        queue = held_queue.take();
        if (queue.isEmpty()) {
            return;
        }
        printer.setPrinterName(queue);
        printer.setDocName(QStringLiteral("Prueba"));
    }

    // The choice of library outlives a test, so it is set again here, which happens even when an
    // ASSERT leaves the test early.
    void TearDown() override { platform::print_queues::use_library(QString()); }

    QStringList jobs(Jobs which) const { return test_support::print_jobs(queue, which); }

    QString queue;
    // Declared before the printer, so that the printer is destroyed first, while the queue is
    // still held.
    test_support::HeldPrintQueue held_queue;
    QPrinter printer{QPrinter::HighResolution};
};

// What the queue says when the document is handed over is what counts: it
// may stop taking jobs after the document began.
TEST_F(PrintQueue, ADocumentTheQueueStartsRefusingWhileItIsPaintedIsNotPrinted)
{
    const QStringList before = jobs(Jobs::all);
    // Empty until the painting callback fills it: the queue must still take jobs when printing
    // begins.
    std::optional<test_support::RefusingQueue> refusing;
    const bool printed = platform::print_document(printer, [&](QPagedPaintDevice &device) {
        refusing.emplace(queue);
        return paint_a_page(device);
    });
    refusing.reset();
    EXPECT_FALSE(printed);
    EXPECT_EQ(jobs(Jobs::all), before) << "a job was made";
}

TEST_F(PrintQueue, WithoutTheCupsLibraryADocumentGoesThroughQtsPrinter)
{
    platform::print_queues::use_library(QStringLiteral("libdadaza-no-such-cups.so"));
    const test_support::LoggedWarnings warnings("dadaza.printing");
    const QStringList before = jobs(Jobs::all);
    EXPECT_TRUE(platform::printer_takes_jobs(printer));
    EXPECT_TRUE(platform::print_document(printer, paint_a_page));
    // One warning only, although both the question and the printing came after the change of
    // library.
    ASSERT_EQ(warnings.lines().size(), 1) << warnings.text();
    EXPECT_TRUE(warnings.lines()[0].startsWith(
        QStringLiteral("Documents go to the print queues unchecked for this run")));
    // The earlier list of jobs is what tells the new job from those already there.
    const QString printed = test_support::wait_for_job_file(queue, before);
    ASSERT_FALSE(printed.isEmpty()) << "no job of the queue completed with a PDF file";
    EXPECT_EQ(test_support::pdf_page_count(printed), 1);
    QFile::remove(printed);
}

} // namespace
