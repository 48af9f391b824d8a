/*
 * Carries out a print command from the dialog to the preview. A table gives each command its
 * sample text, worksheet kind and form maker; the dialog answers through worksheet_pages, and a
 * non-zero count leads to a new report form that lives only as long as its preview call.
 */
#include "worksheets/worksheet_commands.h"

#include "platform/message_box.h"
#include "shell/menu.h"
#include "worksheets/informe_1.h"
#include "worksheets/informe_2.h"
#include "worksheets/informe_3.h"
#include "worksheets/paginas.h"

#include <QLabel>
#include <QMenu>

namespace {

// Each instantiation is a plain function that fits ReportFormMaker, so the table can hold form
// classes as pointers.
template <typename Form> WorksheetForm *make_report_form(QWidget *owner)
{
    // Owned by `owner` until its close releases it.
    return new Form(owner);
}

// Indexed by WorksheetCommandId, so the rows must stay in the order of that enumeration.
const WorksheetCommand commands[] = {
    {"\n\n   5       \n-  3       \n¯¯¯¯       \n", sheet_one_column,
     make_report_form<TForm_informe_1>},
    {"\n\n   4 5     \n-  2 3     \n¯¯¯¯¯¯     \n", sheet_two_columns,
     make_report_form<TForm_informe_1>},
    {"\n\n   7 3 7     \n-  1 2 5     \n¯¯¯¯¯¯¯¯     \n", sheet_three_columns,
     make_report_form<TForm_informe_1>},
    {"\n\n   1 3       \n-    9       \n¯¯¯¯¯¯       \n", sheet_one_column_borrow,
     make_report_form<TForm_informe_2>},
    {"\n\n   5 3       \n-  2 9       \n¯¯¯¯¯¯       \n", sheet_two_columns_borrow,
     make_report_form<TForm_informe_2>},
    {"\n\n   5 3 2     \n-  2 9 7     \n¯¯¯¯¯¯¯¯     \n", sheet_three_columns_borrow,
     make_report_form<TForm_informe_2>},
    {"\n\n   5 3 8 1   \n-  2 9 4 6   \n¯¯¯¯¯¯¯¯¯¯   \n", sheet_four_columns_borrow,
     make_report_form<TForm_informe_2>},
    {"\n   9 - ... = 2  \n\n   ... - 7 = 2  \n\n   9 - 7 = ...  \n\n  ... - ... = 2  \n\n",
     keeps_worksheet_kind, make_report_form<TForm_informe_3>},
};

// Closing the form releases it, whether its preview ended well or not.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(WorksheetForm &form) : form_(form) {}
    ~ReleaseOnExit() { form_.close(); }
    ReleaseOnExit(const ReleaseOnExit &) = delete;
    ReleaseOnExit &operator=(const ReleaseOnExit &) = delete;

private:
    WorksheetForm &form_;
};

void preview_new_report(ReportFormMaker make_report)
{
    WorksheetForm *form = make_report(Form_menu);
    // Declared right after the form is made, so the form is closed even when the preview throws.
    const ReleaseOnExit release(*form);
    form->QuickReport1.preview(Form_menu->PrintDialog1.printer(), Form_menu);
}

} // namespace

const WorksheetCommand &worksheet_command(WorksheetCommandId id)
{
    return commands[static_cast<int>(id)];
}

void print_worksheet(WorksheetCommandId id)
{
    const WorksheetCommand &command = worksheet_command(id);
    // Cleared before the dialog opens: closing it by its title bar runs neither button's handler,
    // and an old count would then print.
    worksheet_pages = 0;
    Form_paginas->Label_ej->setText(QString::fromUtf8(command.sample));
    Form_paginas->show_modal();
    if (worksheet_pages == 0) {
        return;
    }
    // The mental worksheet leaves the last kind standing: after kind 13 it is still 13.
    if (command.kind != keeps_worksheet_kind) {
        worksheet_kind = command.kind;
    }
    try {
        preview_new_report(command.make_report);
    } catch (...) {
        platform::show_message(QStringLiteral(
            "Debe haber alguna impresora instalada en Windows, para poder usar esta opción"));
        Form_menu->Impresin1->setEnabled(false);
    }
}
