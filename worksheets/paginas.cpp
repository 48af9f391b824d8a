/*
 * Asks how many worksheet pages to print and how long the printable area is, and leaves the
 * answers in globals that the report code reads afterwards. The constructor builds a fixed layout
 * through four helpers, then links the tab order, which needs the widgets to exist. Each showing
 * refills the length from its global and empties the page count, but leaves the solutions choice
 * alone. Accepting stores the count, runs the print dialog and stores the length only when that
 * dialog is confirmed; cancelling sets the count to zero.
 */
#include "worksheets/paginas.h"

#include "platform/colours.h"
#include "platform/dialog_button.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/label.h"
#include "platform/screen.h"
#include "shell/menu.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TForm_paginas *Form_paginas = nullptr;

std::int32_t worksheet_kind = 0;
std::int32_t worksheet_pages = 0;
// 2970 is 297 mm, the length of an A4 sheet; it holds until an accepted dialog stores another
// length.
std::int32_t paper_length = 2970;

namespace {

using platform::maroon;
using platform::navy;
const QString dialog_font_family = QStringLiteral("MS Sans Serif");

// A plain rectangle: a filled shadow, or a white face with a black line round it.
QFrame *make_shape(QWidget *parent, const QRect &place, const QColor &fill, bool outlined)
{
    auto *shape = new QFrame(parent);
    shape->setGeometry(place);
    // A child widget does not paint its own Window colour by default, so without this the fill
    // would not show.
    shape->setAutoFillBackground(true);
    platform::set_colour(shape, QPalette::Window, fill);
    if (outlined) {
        shape->setFrameShape(QFrame::Box);
        shape->setLineWidth(1);
        // QFrame draws a plain box in the WindowText colour, so this is what makes the outline
        // black.
        platform::set_colour(shape, QPalette::WindowText, Qt::black);
    }
    return shape;
}

QLabel *make_label(QWidget *parent, const QString &caption, const QRect &place)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(place);
    return label;
}

QLineEdit *make_edit(QWidget *parent, const QRect &place, int max_length)
{
    auto *edit = new QLineEdit(parent);
    platform::measure_font_when_shown(*edit);
    edit->setGeometry(place);
    edit->setMaxLength(max_length);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

// Empty text does not parse, so it gives the fallback too: "12" with fallback 0 gives 12, while ""
// or "1x" gives 0. The flag is needed because toInt also returns 0 on failure, which would look
// like a typed zero.
std::int32_t whole_number_or(const QString &text, std::int32_t fallback)
{
    bool is_number = false;
    const std::int32_t value = text.toInt(&is_number);
    return is_number ? value : fallback;
}

TForm_paginas::TForm_paginas(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Número de páginas a imprimir"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    set_client_size(467, 323);
    setFont(platform::pixel_font(dialog_font_family, 12));

    create_question_and_sample();
    create_print_area();
    create_solutions_choice();
    create_buttons();

    // Each call links one pair, so the second widget of a call has to be the first of the next for
    // the chain to stay whole. It runs from the page count through length and solutions to the two
    // buttons.
    setTabOrder(Edit1, Edit_long);
    setTabOrder(Edit_long, RadioButton_soluciones);
    setTabOrder(RadioButton_soluciones, RadioButton_no_soluciones);
    setTabOrder(RadioButton_no_soluciones, xpButton1);
    setTabOrder(xpButton1, xpButton2);
    platform::centre_on_screen(*this);
}

void TForm_paginas::create_question_and_sample()
{
    Label2 = make_label(this, QStringLiteral("Ejemplo:"), QRect(14, 8, 100, 16));
    Label2->setFont(platform::pixel_font(dialog_font_family, 12, true));
    // Siblings created later lie on top, so the shadow comes first, then the white face, then the
    // sample text. The shadow sits 6 pixels right of the face and 4 below it, which leaves a dark
    // edge on two sides.
    Shape2 = make_shape(this, QRect(18, 30, 160, 198), Qt::black, false);
    Shape3 = make_shape(this, QRect(12, 26, 160, 198), Qt::white, true);
    Label_ej = new platform::BlankKeepingLabel(QStringLiteral("12345   "), this);
    // Two pixels inside the face on every side (14 = 12 + 2, 156 = 160 - 4), so the label's own
    // white background does not cover the black outline.
    Label_ej->setGeometry(14, 28, 156, 194);
    Label_ej->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label_ej->setAutoFillBackground(true);
    Label_ej->setFont(platform::pixel_font(QStringLiteral("Bodrin"), 19, true));
    platform::set_colour(Label_ej, QPalette::Window, Qt::white);
    platform::set_colour(Label_ej, QPalette::WindowText, Qt::black);
    platform::set_hint(Label_ej, QStringLiteral("Ejemplo del tipo de ravediz que se imprimirán"));

    Label1 =
        make_label(this, QStringLiteral("¿ Cuántas hojas o páginas de ravediz deseas imprimir ?"),
                   QRect(186, 6, 271, 58));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(platform::pixel_font(dialog_font_family, 16, true));
    platform::set_colour(Label1, QPalette::WindowText, navy);

    // Two characters at most, so the count cannot go above 99.
    Edit1 = make_edit(this, QRect(296, 68, 52, 30), 2);
    Edit1->setFont(platform::pixel_font(QStringLiteral("Arial"), 19, true));
    platform::set_hint(Edit1, QStringLiteral("Número de páginas a crear e imprimir"));
}

void TForm_paginas::create_print_area()
{
    GroupBox1 = new QGroupBox(QStringLiteral(" Tamaño zona de impresión  "), this);
    GroupBox1->setGeometry(186, 104, 271, 122);
    platform::set_hint(
        GroupBox1,
        QStringLiteral(
            "Medidas de la zona de impresión, que puede ser menor que tamaño del papel"));

    Label4 = make_label(GroupBox1, QStringLiteral("Ancho :"), QRect(12, 36, 74, 16));
    Edit_ancho = make_edit(GroupBox1, QRect(88, 32, 44, 24), 3);
    Edit_ancho->setText(QStringLiteral("210"));
    // The width is for information only: the field is disabled, and accepting the dialog reads
    // just the length.
    Edit_ancho->setEnabled(false);
    Label6 = make_label(GroupBox1, QStringLiteral("mm"), QRect(138, 36, 30, 16));

    Label5 = make_label(GroupBox1, QStringLiteral("Longitud : "), QRect(12, 76, 74, 16));
    // Whole millimetres, three characters at most. FormShow fills the field and xpButton1Click
    // reads it back.
    Edit_long = make_edit(GroupBox1, QRect(88, 72, 44, 24), 3);
    Label7 = make_label(GroupBox1, QStringLiteral("mm"), QRect(138, 76, 30, 16));

    // A small upright page, in the proportions of an A4 sheet.
    Shape1 = make_shape(GroupBox1, QRect(190, 22, 66, 92), Qt::white, true);
    Label3 = make_label(GroupBox1, QStringLiteral("Papel   A4   210 mm x 297 mm"),
                        QRect(192, 34, 62, 68));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    Label3->setFont(platform::pixel_font(dialog_font_family, 11));
    platform::set_colour(Label3, QPalette::WindowText, maroon);
}

void TForm_paginas::create_solutions_choice()
{
    GroupBox2 = new QGroupBox(
        QStringLiteral(" Impresión de soluciones para facilitar la corrección  "), this);
    GroupBox2->setGeometry(12, 232, 445, 44);
    // Both buttons have GroupBox2 as parent, which makes Qt treat them as exclusive: checking one
    // unchecks the other. WorksheetForm reads this one while the report runs, so it must outlive
    // the dialog's closing.
    RadioButton_soluciones =
        new QRadioButton(QStringLiteral("Imprimir soluciones en pie de página"), GroupBox2);
    RadioButton_soluciones->setGeometry(12, 18, 250, 20);
    // Set here and not in FormShow, since setting it at each showing would undo the user's last
    // choice.
    RadioButton_soluciones->setChecked(true);
    RadioButton_no_soluciones =
        new QRadioButton(QStringLiteral("No imprimir soluciones"), GroupBox2);
    RadioButton_no_soluciones->setGeometry(276, 18, 160, 20);
}

void TForm_paginas::create_buttons()
{
    xpButton1 = new platform::DialogButton(QStringLiteral("&Ver - Imprimir"), this);
    xpButton1->setGeometry(96, 283, 150, 34);
    xpButton1->set_default_button(true);
    platform::set_hint(xpButton1,
                       QStringLiteral("Previsualización de las páginas creadas para imprimir"));
    connect(xpButton1, &QPushButton::clicked, this, &TForm_paginas::xpButton1Click);

    xpButton2 = new platform::DialogButton(QStringLiteral("&Cancelar"), this);
    xpButton2->setGeometry(262, 283, 110, 34);
    xpButton2->set_text_colour(QColor(255, 0, 0));
    connect(xpButton2, &QPushButton::clicked, this, &TForm_paginas::xpButton2Click);

    for (platform::DialogButton *button : {xpButton1, xpButton2}) {
        button->setFont(platform::pixel_font(dialog_font_family, 14, true));
    }
}

void TForm_paginas::FormShow()
{
    // The explicit line breaks fix where the text divides, instead of leaving it to word wrap in a
    // label 62 pixels wide.
    Label3->setText(QStringLiteral("Papel A4\n210 mm\nx\n297 mm"));
    // The global is in tenths of a millimetre and the field in millimetres: 2970 is shown as 297.
    Edit_long->setText(QString::number(paper_length / 10));
    // The count starts empty each time, so accepting without typing one gives 0 pages and prints
    // nothing.
    Edit1->clear();
    Edit1->setFocus();
}

// Every path ends in close(), and worksheet_pages is what tells the caller the outcome. With 4
// pages and length 280 confirmed, it leaves 4 and 2800; if the print dialog is dismissed, it
// leaves 0 and the old length.
void TForm_paginas::xpButton1Click()
{
    worksheet_pages = whole_number_or(Edit1->text(), 0);
    if (worksheet_pages != 0) {
        if (Form_menu->PrintDialog1.execute(this)) {
            // An empty or unreadable length falls back to 297 mm. The multiplication returns to
            // tenths, matching the division in FormShow.
            paper_length = whole_number_or(Edit_long->text(), 297) * 10;
        } else {
            // The count was stored before the print dialog ran, so a dismissal has to take it back
            // or the caller would go on to the preview.
            worksheet_pages = 0;
        }
    }
    close();
}

void TForm_paginas::xpButton2Click()
{
    worksheet_pages = 0;
    close();
}
