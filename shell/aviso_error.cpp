/*
 * Shows a modal notice of a wrong answer, with two lines of text and one button that ends it. The
 * constructor gives the form its usual texts, and show_miss_dialog_with() borrows the same form
 * for others and then puts the earlier ones back. Form_aviso_error must point to a form before
 * that function is called.
 */
#include "shell/aviso_error.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/transparent_button.h"

#include <QFrame>
#include <QLabel>

TForm_aviso_error *Form_aviso_error = nullptr;

namespace {

using platform::maroon;
using platform::white;
using platform::yellow;

QLabel *make_message_label(QWidget *parent, const QString &text, const QRect &place)
{
    // The parent owns the label and deletes it with itself.
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(platform::pixel_font(QStringLiteral("Times New Roman"), 27, true, true));
    platform::set_colour(label, QPalette::WindowText, yellow);
    return label;
}

} // namespace

TForm_aviso_error::TForm_aviso_error(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("  Aviso de fallo"));
    // No close box; on top, so that a board that stays on top cannot hide it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    set_client_size(500, 232);
    platform::set_colour(this, QPalette::Window, maroon);
    setAutoFillBackground(true);
    set_key_preview(true);

    // Each label has room for two lines: the texts callers put in are as long
    // as the dialog's own, and the substitute fonts are wider than the design's.
    Label1 = make_message_label(this, QStringLiteral("El número que has pulsado NO es correcto."),
                                QRect(16, 12, 468, 72));
    // The first label ends at 12 + 72 = 84 and this one runs from 88 to 160, just above the button
    // at 168. A taller label would need the rest moved down.
    Label2 =
        make_message_label(this, QStringLiteral("Vuelve a calcularlo."), QRect(16, 88, 468, 72));

    platform::add_button_plate(this, QRect(174, 168, 152, 50));
    MTranBtn1 = new platform::TransparentButton(QStringLiteral("Seguir"), this);
    MTranBtn1->setGeometry(174, 168, 152, 50);
    MTranBtn1->setFont(platform::pixel_font(QStringLiteral("Arial"), 24, true));
    MTranBtn1->set_text_colour(white);

    connect(MTranBtn1, &QPushButton::clicked, this, &TForm_aviso_error::MTranBtn1Click);
}

void TForm_aviso_error::FormShow()
{
    platform::centre_on_screen(*this);
}

void TForm_aviso_error::MTranBtn1Click()
{
    // Setting the result is what ends show_modal(); nothing here calls close().
    set_modal_result(platform::modal_ok);
}

// Ignores the key and leaves the character, passed by reference, as it was.
void TForm_aviso_error::FormKeyPress(char &) {}

void show_miss_dialog_with(const QString &first, const QString &second)
{
    // Saved as copies before the labels change, so that a later direct showing of the form has its
    // own texts again.
    const QString saved_first = Form_aviso_error->Label1->text();
    const QString saved_second = Form_aviso_error->Label2->text();
    Form_aviso_error->Label1->setText(first);
    Form_aviso_error->Label2->setText(second);
    // Waits until the dialog is ended; restoring the texts any earlier would change them under the
    // player's eyes.
    Form_aviso_error->show_modal();
    Form_aviso_error->Label1->setText(saved_first);
    Form_aviso_error->Label2->setText(saved_second);
}
