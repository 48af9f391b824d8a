#pragma once

#include "platform/form.h"

#include <QString>

#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class DialogButton;
}

// The worksheet chosen in the print menu; the mental worksheet has no code.
enum WorksheetKind : std::int32_t {
    sheet_one_column = 1,
    sheet_two_columns = 2,
    sheet_three_columns = 3,
    sheet_one_column_borrow = 11,
    sheet_two_columns_borrow = 12,
    sheet_three_columns_borrow = 13,
    sheet_four_columns_borrow = 14,
};

// What the print menu and the page-count dialog leave for the report forms.
extern std::int32_t worksheet_kind;
// Pages to make; 0 means nothing is to be printed.
extern std::int32_t worksheet_pages;
// The printable length of the page in tenths of a millimetre.
extern std::int32_t paper_length;

// The text as a whole number, `fallback` when it is not one.
std::int32_t whole_number_or(const QString &text, std::int32_t fallback);

// "Número de páginas a imprimir": how many pages of the worksheet to make,
// the printable length of the paper and whether the solutions are printed;
// then the print dialog. The choice of solutions lasts from one showing to
// the next.
class TForm_paginas : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_paginas(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label_ej;
    QFrame *Shape2;
    QFrame *Shape3;
    QLineEdit *Edit1;
    QGroupBox *GroupBox1;
    QLabel *Label4;
    QLabel *Label6;
    QLineEdit *Edit_ancho;
    QLabel *Label5;
    QLabel *Label7;
    QLineEdit *Edit_long;
    QFrame *Shape1;
    QLabel *Label3;
    QGroupBox *GroupBox2;
    QRadioButton *RadioButton_soluciones;
    QRadioButton *RadioButton_no_soluciones;
    platform::DialogButton *xpButton1;
    platform::DialogButton *xpButton2;

    void xpButton1Click();
    void xpButton2Click();

protected:
    void FormShow() override;

private:
    void create_question_and_sample();
    void create_print_area();
    void create_solutions_choice();
    void create_buttons();
};

extern TForm_paginas *Form_paginas;
