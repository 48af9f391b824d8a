/*
 * Gives the worksheet tests their setting and their tools for reading printed pages. A test can go
 * the user's way, where print_from_menu() prepares the answers to the page-count dialog and the
 * preview and then triggers the command. It can also skip the dialogs with run_and_release(),
 * which sets the worksheet's globals itself and returns the pages. The free functions then read
 * digits, solutions and blank bands from those pages.
 */
#include "tests/worksheets/worksheet_test.h"

#include "platform/print_dialog.h"
#include "shell/menu.h"
#include "worksheets/paginas.h"
#include "worksheets/report_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QRegularExpression>

#include "platform/dialog_button.h"

namespace worksheet_test {

void WorksheetTest::SetUp()
{
    WindowsTest::SetUp();
    print_into(file(QStringLiteral("worksheet.pdf")));
    platform::report_previews::reset_shown();
    answer_previews([](QPrintPreviewDialog &) {});
    // A fixed seed, so that a test meets the same exercises in every run.
    random.seed(2024);
    scoped_random = std::make_unique<platform::ScopedProgramRandom>(random);
}

void WorksheetTest::TearDown()
{
    // What SetUp() and the test put in place is taken back before the base class ends its part.
    page_count_answers.reset();
    scoped_random.reset();
    platform::report_previews::set_responder(nullptr);
    platform::print_dialogs::set_scripted(false);
    WindowsTest::TearDown();
}

void WorksheetTest::print_into(const QString &path)
{
    platform::print_dialogs::set_scripted(true, path);
}

void WorksheetTest::answer_page_count(const QString &pages, const QString &length)
{
    // The answers before go first: their end puts back the responder they found.
    page_count_answers.reset();
    // Assigning without the reset above would build the new answers before destroying the old
    // ones, whose end would then put the earlier responder over the new one.
    page_count_answers =
        std::make_unique<test_support::ModalAnswers>([pages, length](platform::Form &) {
            // The length is typed in millimetres, 297 by default, while run_report() takes tenths,
            // 2970.
            Form_paginas->Edit1->setText(pages);
            Form_paginas->Edit_long->setText(length);
            Form_paginas->xpButton1->click();
        });
}

void WorksheetTest::answer_previews(platform::report_previews::Responder responder)
{
    platform::report_previews::set_responder(std::move(responder));
}

void WorksheetTest::print_from_menu(QAction *command, const QString &pages)
{
    answer_page_count(pages);
    answer_previews(
        [](QPrintPreviewDialog &preview) { platform::report_previews::print(preview); });
    // The dialogs open while the command runs, so both answers have to be ready before it.
    command->trigger();
}

QWidget *WorksheetTest::report_owner()
{
    return Form_menu;
}

platform::ReportPages WorksheetTest::run_and_release(WorksheetForm &form, std::int32_t kind,
                                                     std::int32_t pages, std::int32_t length,
                                                     bool solutions)
{
    worksheet_kind = kind;
    worksheet_pages = pages;
    paper_length = length;
    // Qt ignores the unchecking of the checked button in an exclusive group, so with solutions off
    // it is checking the other button that switches them.
    Form_paginas->RadioButton_soluciones->setChecked(solutions);
    Form_paginas->RadioButton_no_soluciones->setChecked(!solutions);
    platform::ReportPages printed = form.QuickReport1.run();
    // The pages were returned by value, so they outlive the form. The reference to the form must
    // not be used after the release.
    form.close();
    release_closed_windows();
    return printed;
}

void WorksheetTest::release_closed_windows()
{
    // A deferred deletion normally waits for the event loop, which a test does not run; this
    // carries out the pending ones of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void expect_first_bands_filled(const platform::ReportPage &page, std::size_t filled)
{
    const auto bands = page.detail_bands();
    ASSERT_EQ(bands.size(), 6u);
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const bool filled_band = index < filled;
        for (const platform::PrintedItem &item : bands[index]->items) {
            const std::string where =
                "band " + std::to_string(index) + " " + item.name.toStdString();
            // The sixth band's memo can hold the page's solutions on a blank band, so memos say
            // nothing about filling.
            if (item.type == platform::ReportItemType::memo) {
                continue;
            }
            // Digit labels, such as QRLabel_c1_d_f2, are blank by their text; the other items by
            // being hidden.
            if (item.name.startsWith(QStringLiteral("QRLabel_"))) {
                EXPECT_EQ(item.text.isEmpty(), !filled_band) << where;
            } else {
                EXPECT_EQ(item.visible, filled_band) << where;
            }
        }
    }
}

QStringList packed_lines(const QString &page)
{
    QStringList lines;
    // Each line is a copy because it is changed: " 12 - 5 " becomes "12-5".
    for (QString line : page.split(QLatin1Char('\n'))) {
        line.remove(QRegularExpression(QStringLiteral("\\s")));
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    return lines;
}

const platform::PrintedItem &digit(const platform::PrintedBand &band, int exercise, char column,
                                   int row)
{
    // Exercise 2, column 'd', row 1 gives QRLabel_c2_d_f1. The result refers into the band, which
    // must outlive it.
    return band.item(QStringLiteral("QRLabel_c%1_%2_f%3").arg(exercise).arg(column).arg(row));
}

QString group_of_printed_band(const platform::PrintedBand &band)
{
    QString group;
    for (int exercise = 1; exercise <= 3; ++exercise) {
        QString result;
        for (const char column : {'c', 'd', 'u'}) {
            const QString upper = digit(band, exercise, column, 1).text;
            // A column without an upper digit is left out. 58 over 23 gives 5-2 and 8-3, so
            // "[35]". Subtracting column by column is right only without borrowing: 53 over 28
            // would give "[3-5]".
            if (!upper.isEmpty()) {
                result +=
                    QString::number(upper.toInt() - digit(band, exercise, column, 2).text.toInt());
            }
        }
        group += QStringLiteral("[%1]").arg(result);
    }
    return QStringLiteral("~") + group + QStringLiteral(" ");
}

} // namespace worksheet_test
