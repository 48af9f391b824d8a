/*
 * Runs the results listing through jobs that are disturbed or go wrong: input that arrives while
 * rows print, a target that cannot be opened, a page that fails, a print queue that refuses or
 * holds jobs. The tests set up in advance what the job will meet, by posting events, queueing
 * answers or scripting the printer, because the print command runs the whole job before it
 * returns. Afterwards they compare the boxes shown, the recorded document and the PDF. The cases
 * of a loop share these, so the loops clear what their checks rely on.
 */
#include "platform/desktop.h"
#include "tests/records/results_printing_fixture.h"
#include "tests/support/print_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace results_printing_test;
using test_support::Jobs;

// Input that arrives while the rows print, as the window system hands it over.
void post_key_press(QWidget *to)
{
    // The event waits until the printing looks for input; postEvent takes ownership, so it must be
    // on the heap.
    QCoreApplication::postEvent(
        to, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
}

void post_mouse(QWidget *to, QEvent::Type type)
{
    const QPointF at(4, 4);
    // The event needs the place both in the widget and on the screen; a plain move holds no button
    // down.
    QCoreApplication::postEvent(
        to,
        new QMouseEvent(type, at, to->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
}

TEST_F(ResultsPrinting, APressWhilePrintingAsksWhetherToStop)
{
    struct Case {
        const char *name;
        std::function<void()> input;
        // Left empty when no box is expected.
        std::vector<MessageAnswer> answers;
        bool asked;
        bool stopped;
    };
    QWidget *field = Form_Resultados->Edit_agno;
    const Case cases[] = {
        {"a key, then No: the printing goes on",
         [=] { post_key_press(field); },
         {MessageAnswer::no},
         true,
         false},
        {"a mouse button, then No",
         [=] { post_mouse(field, QEvent::MouseButtonPress); },
         {MessageAnswer::no},
         true,
         false},
        {"a key, then Yes: stopped",
         [=] { post_key_press(field); },
         {MessageAnswer::yes},
         true,
         true},
        {"a move of the mouse is no press",
         [=] {
             // Both are mouse input, yet neither may bring up the question: only a button going
             // down counts.
             post_mouse(field, QEvent::MouseMove);
             post_mouse(field, QEvent::MouseButtonRelease);
         },
         {},
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::message_boxes::clear();
        platform::printing::clear();
        QFile::remove(pdf);
        set_numbered_players(3);
        // An x delivered to the field could turn this into 2004x, which the check after printing
        // would catch.
        Form_Resultados->Edit_agno->setText(QStringLiteral("2004"));
        c.input();
        // The box comes up inside print_current, so its answer has to be waiting by then.
        for (const MessageAnswer answer : c.answers) {
            platform::message_boxes::queue_answer(answer);
        }
        print_current();

        EXPECT_EQ(Form_Resultados->Edit_agno->text(), QStringLiteral("2004"))
            << "the key was only looked at";
        // After No two more rows follow, and the same press must not ask a second time.
        ASSERT_EQ(boxes_shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const auto &box = boxes_shown()[0];
            EXPECT_EQ(box.text, QString::fromUtf8("\n¿ Detener la impresión de Resultados ?\n"));
            EXPECT_EQ(box.caption, QStringLiteral("Dadaza"));
            EXPECT_EQ(box.icon, platform::MessageIcon::question);
            EXPECT_EQ(box.buttons, platform::MessageButtons::yes_no);
            // The second of yes and no is No, so a careless Enter lets the printing go on.
            EXPECT_EQ(box.default_button, platform::DefaultButton::second);
            EXPECT_EQ(box.owner, Form_Resultados);
        }
        const auto &document = platform::printing::last_document();
        EXPECT_EQ(document.aborted, c.stopped);
        // A job that went on must be complete, with all three rows on one page.
        if (!c.stopped) {
            const auto listed = pages();
            ASSERT_EQ(listed.size(), 1u);
            EXPECT_EQ(rows_of(listed[0]).size(), 3u);
            continue;
        }
        // Asked after the first row; the notice 25 below it, and nothing printed.
        EXPECT_FALSE(QFile::exists(pdf)) << "an aborted job prints nothing";
        // There is no PDF to read back, so the checks use the drawing recorded for the document.
        ASSERT_EQ(document.pages.size(), 1u);
        const auto &texts = document.pages[0].texts;
        const platform::PrintedText &notice = texts.back();
        EXPECT_EQ(notice.text, QStringLiteral("------ Impresión detenida -------"));
        const HeaderPlaces places = header_places();
        // Row one starts at first_row and row two would start one row_step lower, so the notice
        // lies 25 dots below the place of the row that never came.
        EXPECT_EQ(notice.top_left, QPoint(print_x, places.first_row + places.row_step + 25));
        EXPECT_EQ(notice.colour, QColor(Qt::red)) << "in the font of the row's last counter";
        // A row starts with its padded number and the bracket of its date, so counting these
        // starts tells which rows were drawn.
        const auto row_starts = [&](const char *start) {
            return std::count_if(texts.begin(), texts.end(), [&](const auto &text) {
                return text.text.startsWith(QLatin1String(start));
            });
        };
        EXPECT_EQ(row_starts("  1 ("), 1);
        EXPECT_EQ(row_starts("  2 ("), 0);
    }
}

// The same stop with a results file open: sixty records take several pages, so the job is left
// long before its end.
TEST_F(ResultsPrinting, StoppingAFileClosesItAndPutsEverythingBack)
{
    put(path("clase.kdv"), players_file(60));
    post_key_press(Form_Resultados->Edit_agno);
    answer_boxes({MessageAnswer::yes});
    print_file("clase.kdv");
    // The one box is the question; stopping is no failure and brings no message of its own.
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(platform::printing::last_document().aborted);
    EXPECT_FALSE(QFile::exists(pdf));
    // The teardown checks the file closed, the cursor and the orientation back.
}

// Sees what the printing does while it looks for input.
class PrintingProbe : public QObject {
public:
    // Taken at the moment the event arrives, so it tells the state during the job and not after
    // it.
    bool hourglass_seen = false;
    bool delivered = false;

protected:
    bool event(QEvent *event) override
    {
        // Only the posted User event counts; other events go the usual way.
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        delivered = true;
        hourglass_seen = platform::hourglass_shown();
        return true;
    }
};

TEST_F(ResultsPrinting, WhileItPrintsTheHourglassShowsAndNoTimerRuns)
{
    set_numbered_players(3);
    PrintingProbe probe;
    // Nothing else handles events before the checks, so this one reaches the probe only if the
    // printing lets it through.
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    int ticks = 0;
    QTimer timer;
    // An interval of 0 makes the timer due whenever events are handled, so a single pass that let
    // timers run would count.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    print_current();
    timer.stop();
    EXPECT_TRUE(probe.delivered);
    EXPECT_TRUE(probe.hourglass_seen);
    EXPECT_EQ(ticks, 0) << "a timer of the game ran while the rows printed";
}

TEST_F(ResultsPrinting, PrintingFailuresPutTheCursorAndOrientationBack)
{
    struct Case {
        const char *name;
        bool from_file;
        bool cannot_begin; // else the second page fails
        bool message;
    };
    const Case cases[] = {
        {"the current results, the document cannot begin", false, true, true},
        {"a file, the document cannot begin", true, true, true},
        // What was drawn is printed; the file's printing says nothing more.
        {"a file, a page fails among the rows", true, false, false},
        {"the current results, a page fails among the rows", false, false, true},
    };
    put(path("clase.kdv"), players_file(60));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::message_boxes::clear();
        platform::printing::clear();
        // The folders no/existe are not there, so the PDF cannot be opened.
        const QString target = c.cannot_begin ? folder.filePath("no/existe/listado.pdf") : pdf;
        platform::print_dialogs::set_scripted(true, target);
        QFile::remove(target);
        if (!c.cannot_begin) {
            // Page one succeeds; the job fails when it asks for page two.
            platform::printing::fail_new_page(2);
        }
        // Fifty players overflow one page, so the current results reach the failing page too.
        set_numbered_players(50);
        if (c.from_file) {
            print_file("clase.kdv");
        } else {
            print_current();
        }
        // Checked in each case and not left to the teardown, which runs once and would see only
        // what the last case left.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(dialog_printer().pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_FALSE(results_file.is_open());
        ASSERT_EQ(boxes_shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(boxes_shown()[0].notice) << "the platform's one-button box";
            EXPECT_EQ(boxes_shown()[0].text,
                      QStringLiteral("No se puede imprimir en '%1'.").arg(target));
        }
        if (c.cannot_begin) {
            EXPECT_FALSE(QFile::exists(target));
            continue;
        }
        // The first page as it was drawn, without the closing line.
        const auto listed = pages();
        // The page that failed adds nothing, so the PDF ends with page one.
        ASSERT_EQ(listed.size(), 1u);
        const auto rows = rows_of(listed[0]);
        ASSERT_FALSE(rows.empty());
        // One text fits both sources, as the numbered players carry the date and counters of the
        // players file.
        EXPECT_EQ(rows.front().text, file_row(1, 1));
        EXPECT_EQ(rules_on_page(1).size(), 1u) << "no closing line";
    }
}

// The queued choices are taken in order: the first file is turned down with an error box, and the
// dialog that follows is cancelled.
TEST_F(ResultsPrinting, NothingPrintsWhenTheChoiceOfFileIsCancelled)
{
    put(path("otro.kdv"), QByteArray("no es de resultados"));
    platform::file_dialogs::queue_choice(path("otro.kdv"));
    platform::file_dialogs::queue_cancel();
    Form_Resultados->Imprimirresultadosdeunarchivo1->trigger();
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_TRUE(boxes_shown()[0].text.startsWith(QStringLiteral("E R R O R")));
    EXPECT_EQ(dialogs_shown().size(), 2u) << "the open dialog offered again";
    EXPECT_FALSE(QFile::exists(pdf));
    // Neither ended nor aborted: no job was begun, as opposed to one begun and then dropped.
    EXPECT_FALSE(platform::printing::last_document().ended);
    EXPECT_FALSE(platform::printing::last_document().aborted);
}

// Printing through a real print queue, which a PDF printer of the system
// (cups-pdf) turns into a file: .ci/run starts a CUPS server with such a queue
// and names it in DADAZA_TEST_PRINT_QUEUE.
class ResultsPrintQueue : public ResultsPrinting {
protected:
    void SetUp() override
    {
        // The base comes first, so that nothing it sets can replace the queue chosen below.
        ResultsPrinting::SetUp();
        queue = held_queue.take();
        if (queue.isEmpty()) {
            return;
        }
        platform::print_dialogs::set_scripted_queue(queue);
    }

    QStringList jobs(Jobs which) const { return test_support::print_jobs(queue, which); }

    // The PDF file of the job made since the queue had the jobs `before`.
    QString wait_for_job_file(const QStringList &before) const
    {
        return test_support::wait_for_job_file(queue, before);
    }

    QString queue;
    // A member and not a local of SetUp, so it lives as long as the test does.
    test_support::HeldPrintQueue held_queue;
};

TEST_F(ResultsPrintQueue, TheCurrentResultsAndALongFileComeOutOfTheQueue)
{
    struct Case {
        const char *name;
        std::function<void()> print;
        std::size_t pages;
    };
    put(path("clase.kdv"), players_file(60));
    const Case cases[] = {
        {"three players", [] { print_current(); }, 1},
        {"a file of 60 records", [this] { print_file("clase.kdv"); }, 3},
    };
    set_players({"Ana", "Luis", "Peña"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before printing, so the job missing from this list is the one to wait for.
        const QStringList before = jobs(Jobs::all);
        c.print();
        EXPECT_TRUE(boxes_shown().empty());
        EXPECT_TRUE(platform::printing::last_document().ended);
        // Pages are counted in the document as drawn and again in the PDF that came out of the
        // queue.
        ASSERT_EQ(platform::printing::last_document().pages.size(), c.pages);
        const QString printed = wait_for_job_file(before);
        ASSERT_FALSE(printed.isEmpty()) << "no job of the queue completed with a PDF file";
        // The queue's pages may be portrait with the listing turned; they
        // carry glyph outlines, not text, so only their ink is looked at.
        ASSERT_EQ(test_support::pdf_page_count(printed), int(c.pages));
        for (int page = 1; page <= int(c.pages); ++page) {
            const QImage image = test_support::pdf_page_image(printed, page, 30);
            ASSERT_FALSE(image.isNull());
            // One byte a pixel, from 0 for black to 255 for white, so values below 128 are dark.
            const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
            int ink = 0;
            for (int y = 0; y < grey.height(); ++y) {
                const uchar *line = grey.constScanLine(y);
                // Counted up to the width only, since a scan line may be padded beyond it.
                ink +=
                    int(std::count_if(line, line + grey.width(), [](uchar v) { return v < 128; }));
            }
            EXPECT_GT(ink, 100) << "page " << page << " has no ink";
        }
        QFile::remove(printed);
    }
}

TEST_F(ResultsPrintQueue, AQueueThatRefusesJobsShowsTheFailureAndMakesNoJob)
{
    struct Case {
        const char *name;
        std::function<void()> print;
    };
    put(path("clase.kdv"), players_file(60));
    const Case cases[] = {
        {"the current results", [] { print_current(); }},
        {"a file", [this] { print_file("clase.kdv"); }},
    };
    set_players({"Ana", "Luis", "Peña"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::message_boxes::clear();
        const QStringList before = jobs(Jobs::all);
        {
            // The queue refuses jobs only while this object lives; the block ends before the
            // checks, so each case leaves it accepting again.
            const test_support::RefusingQueue refusing(queue);
            c.print();
        }
        ASSERT_EQ(boxes_shown().size(), 1u);
        EXPECT_TRUE(boxes_shown()[0].notice) << "the platform's one-button box";
        // With a queue as target, the message names the queue in the place of the file's path.
        EXPECT_EQ(boxes_shown()[0].text,
                  QStringLiteral("No se puede imprimir en '%1'.").arg(queue));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(dialog_printer().pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_FALSE(results_file.is_open());
        EXPECT_EQ(jobs(Jobs::all), before) << "a job was made";
    }

    // Accepting jobs again, the queue prints the listing.
    platform::message_boxes::clear();
    // This last job shows that the failures above left nothing behind that blocks a later one.
    const QStringList before = jobs(Jobs::all);
    print_current();
    EXPECT_TRUE(boxes_shown().empty());
    const QString printed = wait_for_job_file(before);
    EXPECT_FALSE(printed.isEmpty()) << "no job of the queue completed with a PDF file";
    QFile::remove(printed);
}

TEST_F(ResultsPrintQueue, AStoppedQueueHoldsTheListingAndPrintsItOnceStarted)
{
    set_players({"Ana"});
    // Taken before the queue stops, so the job held below counts as new when its file is waited
    // for.
    const QStringList before = jobs(Jobs::all);
    {
        const test_support::StoppedQueue stopped(queue);
        // Counted once the queue is stopped, so no waiting job can finish between the two counts.
        const QStringList waiting = jobs(Jobs::waiting);
        print_current();
        EXPECT_TRUE(boxes_shown().empty()) << "a stopped queue still takes jobs";
        EXPECT_EQ(jobs(Jobs::waiting).size(), waiting.size() + 1) << "the job is held";
    }
    // Outside the block, as the queue starts again only when the object above is destroyed; inside
    // it the job could not finish.
    const QString printed = wait_for_job_file(before);
    ASSERT_FALSE(printed.isEmpty()) << "the held job did not print once the queue started";
    EXPECT_EQ(test_support::pdf_page_count(printed), 1);
    QFile::remove(printed);
}

} // namespace
