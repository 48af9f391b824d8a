/*
 * Sends worksheets from the menu through the preview to a CUPS queue, and judges the outcome by
 * the queue's job list, the PDF made and the message boxes shown. The fixture holds the queue's
 * lock during a test, so the job lists taken before and after can be compared exactly.
 */
#include "platform/print_dialog.h"
#include "shell/menu.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_queue.h"
#include "tests/worksheets/worksheet_test.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>

#include <gtest/gtest.h>

#include <memory>

namespace {

using test_support::Jobs;
using worksheet_test::WorksheetTest;

// Worksheets printed from their preview through a real print queue (see
// tests/support/print_queue.h).
class WorksheetPrintQueue : public WorksheetTest {
protected:
    void SetUp() override
    {
        // The base goes first because it scripts the print dialog to print into a file; the queue
        // set below then replaces that.
        WorksheetTest::SetUp();
        queue = held_queue.take();
        if (queue.isEmpty()) {
            return;
        }
        platform::print_dialogs::set_scripted_queue(queue);
    }

    QStringList jobs(Jobs which) const { return test_support::print_jobs(queue, which); }

    QString queue;
    // Destroyed with the fixture, after TearDown(), so the lock outlasts the whole test.
    test_support::HeldPrintQueue held_queue;
};

TEST_F(WorksheetPrintQueue, AWorksheetComesOutOfTheQueueAndItsPreviewAloneMakesNoJob)
{
    // Taken before anything is printed: it is the measure for the preview and tells
    // wait_for_job_file() which jobs are old.
    const QStringList before = jobs(Jobs::all);
    answer_page_count(QStringLiteral("2"));
    answer_previews([](QPrintPreviewDialog &) {});
    Form_menu->Concuatrocolumnas2->trigger();
    EXPECT_EQ(jobs(Jobs::all), before) << "the preview sent its pages to the queue";

    print_from_menu(Form_menu->Concuatrocolumnas2, QStringLiteral("2"));
    EXPECT_TRUE(boxes_shown().empty());
    const QString printed = test_support::wait_for_job_file(queue, before);
    ASSERT_FALSE(printed.isEmpty()) << "no job of the queue completed with a PDF file";
    EXPECT_EQ(test_support::pdf_page_count(printed), 2);
    // Both pages must travel in a single job.
    EXPECT_EQ(jobs(Jobs::all).size(), before.size() + 1);
    QFile::remove(printed);
}

TEST_F(WorksheetPrintQueue, AQueueThatRefusesJobsGivesTheNoPrinterNotice)
{
    const QStringList before = jobs(Jobs::all);
    {
        // The block ends the refusal right after the print command, so the queue accepts jobs
        // again before the checks.
        const test_support::RefusingQueue refusing(queue);
        print_from_menu(Form_menu->Concuatrocolumnas2, QStringLiteral("1"));
    }
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text,
              "Debe haber alguna impresora instalada en Windows, para poder usar esta opción");
    EXPECT_TRUE(boxes_shown()[0].notice);
    EXPECT_FALSE(Form_menu->Impresin1->isEnabled());
    EXPECT_EQ(jobs(Jobs::all), before) << "a job was made";
}

} // namespace
