#pragma once

#include <cstdint>

class QWidget;
class WorksheetForm;

// The eight commands of the main window's "&Impresión" menu, in its order.
enum class WorksheetCommandId {
    one_column,
    two_columns,
    three_columns,
    one_column_borrow,
    two_columns_borrow,
    three_columns_borrow,
    four_columns_borrow,
    mental,
};

// Makes a new report form owned by `owner`.
using ReportFormMaker = WorksheetForm *(*)(QWidget *owner);

// The code of a command that leaves worksheet_kind as it was.
constexpr std::int32_t keeps_worksheet_kind = 0;

// What tells one print command from another.
struct WorksheetCommand {
    const char *sample; // UTF-8; a run of macrons draws the bar under the numbers
    std::int32_t kind;  // a WorksheetKind, or keeps_worksheet_kind
    ReportFormMaker make_report;
};

const WorksheetCommand &worksheet_command(WorksheetCommandId id);

// One print command: the page-count dialog with the command's sample; when
// pages were chosen, the worksheet kind recorded, a new report form made and
// its preview opened. A report that cannot be built or previewed leaves the
// print menu disabled for the rest of the run, with a notice.
void print_worksheet(WorksheetCommandId id);
