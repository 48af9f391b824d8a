#pragma once

#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/game_test.h"
#include "worksheets/worksheet_commands.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAction;
class WorksheetForm;

namespace worksheet_test {

// Every window of the game, the print dialog scripted to print into a
// temporary folder (accepted unless told otherwise), and previews that
// close at once unless a test answers them.
class WorksheetTest : public test_support::WindowsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString file(const QString &name) const { return folder.filePath(name); }
    // The print dialog's printer writes here from now on.
    void print_into(const QString &path);

    // The page-count dialog's answers for the next print commands: these
    // texts typed, then "&Ver - Imprimir".
    void answer_page_count(const QString &pages, const QString &length = QStringLiteral("297"));
    // What the next previews do (print, look at the preview).
    void answer_previews(platform::report_previews::Responder responder);
    // A print command of the menu, answered with this many pages and printed
    // from its preview into worksheet.pdf.
    void print_from_menu(QAction *command, const QString &pages);

    // A new report form of that class, owned by the main window.
    template <typename Form> static Form *new_report() { return new Form(report_owner()); }
    // One run of a new report form of that class into its pages, for that
    // worksheet kind (which the mental worksheet does not read); the form is
    // released afterwards.
    template <typename Form>
    static platform::ReportPages run_report(std::int32_t kind, std::int32_t pages,
                                            std::int32_t length = 2970, bool solutions = true)
    {
        return run_and_release(*new_report<Form>(), kind, pages, length, solutions);
    }

    // Destroys the windows that have asked to be released.
    static void release_closed_windows();

    QTemporaryDir folder;
    std::unique_ptr<test_support::ModalAnswers> page_count_answers;
    platform::SeededRandom random;
    std::unique_ptr<platform::ScopedProgramRandom> scoped_random;

private:
    static QWidget *report_owner();
    static platform::ReportPages run_and_release(WorksheetForm &form, std::int32_t kind,
                                                 std::int32_t pages, std::int32_t length,
                                                 bool solutions);
};

// A generator that gives the same values over and over.
class RepeatingRandom final : public platform::Random {
public:
    explicit RepeatingRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    std::uint32_t next() override { return values_[next_++ % values_.size()]; }

private:
    std::vector<std::uint32_t> values_;
    std::size_t next_ = 0;
};

// On a page of a report form, the first `filled` detail bands carry their
// numbers, signs and bars, and the others none.
void expect_first_bands_filled(const platform::ReportPage &page, std::size_t filled);

// The lines of a page of pdftotext's text that carry any, every blank taken out.
QStringList packed_lines(const QString &page);

// The solutions group that the digits printed in a band of the worksheets
// without borrowing call for.
QString group_of_printed_band(const platform::PrintedBand &band);
// The caption of a digit label of a printed band: exercise 1 to 3, column
// 'c', 'd' or 'u', row 1 or 2.
const platform::PrintedItem &digit(const platform::PrintedBand &band, int exercise, char column,
                                   int row);

} // namespace worksheet_test
