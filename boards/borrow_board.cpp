#include "boards/borrow_board.h"

#include "platform/fonts.h"
#include "platform/gradient_button.h"
#include "platform/hints.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "shell/aviso_error.h"
#include "shell/game_services.h"

#include <QLabel>

namespace {

// The wrong-answer dialog's two texts replaced for one showing; the dialog's
// own are back when this goes, so that every other miss finds them.
class MissDialogTexts {
public:
    MissDialogTexts(const QString &first, const QString &second)
        : saved_first_(Form_aviso_error->Label1->text()),
          saved_second_(Form_aviso_error->Label2->text())
    {
        Form_aviso_error->Label1->setText(first);
        Form_aviso_error->Label2->setText(second);
    }
    ~MissDialogTexts()
    {
        Form_aviso_error->Label1->setText(saved_first_);
        Form_aviso_error->Label2->setText(saved_second_);
    }
    MissDialogTexts(const MissDialogTexts &) = delete;
    MissDialogTexts &operator=(const MissDialogTexts &) = delete;

private:
    QString saved_first_;
    QString saved_second_;
};

} // namespace

BorrowBoard::BorrowBoard(QWidget *parent, const BoardDesign &design,
                         const BorrowBoardDesign &borrow)
    : ColumnBoard(parent, design, borrow.column_lefts), marks_(*this, borrow.column_lefts),
      refusal_(QString::fromUtf8(borrow.refusal))
{
    Color95Button_ayuda = new platform::GradientButton(QStringLiteral("&Me llevo..."), this);
    Color95Button_ayuda->setGeometry(borrow.help_button);
    Color95Button_ayuda->set_face_colour(QColor(255, 140, 40));
    Color95Button_ayuda->set_text_colour(Qt::white);
    Color95Button_ayuda->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 18, true));
    platform::set_hint(
        Color95Button_ayuda,
        QStringLiteral("Pulsar cuando el de arriba es más pequeño y necesita ayuda"));
    Color95Button_ayuda->hide();
    connect(Color95Button_ayuda, &QPushButton::clicked, this,
            [this] { Color95Button_ayudaClick(); });
}

QLabel *BorrowBoard::make_mark(const Mark &mark)
{
    return marks_.make(mark);
}

MarkSequence BorrowBoard::column_marks(int column, MarkForm form) const
{
    return borrow_mark_sequence({.column = column,
                                 .own_digit_crossed = column_crossed(column),
                                 .minuend_digits = minuend_digits()},
                                game_state.borrow_method, form);
}

void BorrowBoard::prepare_result_labels()
{
    marks_.hide_all();
    Color95Button_ayuda->hide();
}

void BorrowBoard::draw_exercise()
{
    draw_digits();
    if (game_state.borrow_marking == mark_auto) {
        marks_.show(column_marks(1, MarkForm::drawn));
    } else if (game_state.borrow_marking == mark_manual) {
        Color95Button_ayuda->show();
    }
}

void BorrowBoard::place_answer_box()
{
    ColumnBoard::place_answer_box();
    borrow_pending = column_borrows(1) ? 1 : 0;
}

bool BorrowBoard::refuse_digit()
{
    // The help button still waits to be pressed in a column that borrows.
    if (game_state.borrow_marking != mark_manual || Color95Button_ayuda->isHidden() ||
        borrow_pending != 1) {
        return false;
    }
    platform::show_message(refusal_);
    Memo_res->clear();
    Memo_res->setFocus();
    return true;
}

void BorrowBoard::entered_column(int column)
{
    borrow_pending = column_borrows(column) ? 1 : 0;
    if (borrow_pending == 1 && game_state.borrow_marking == mark_auto) {
        marks_.show(column_marks(column, MarkForm::revealed));
    }
    if (game_state.borrow_marking == mark_manual) {
        Color95Button_ayuda->show();
    }
}

void BorrowBoard::Color95Button_ayudaClick()
{
    if (borrow_pending == 1) {
        marks_.show(column_marks(column, MarkForm::revealed));
    } else {
        help_miss_with_texts();
    }
    Color95Button_ayuda->hide();
    Memo_res->setFocus();
}

void BorrowBoard::help_miss_with_texts()
{
    const MissDialogTexts texts(QStringLiteral("Lo siento, en esta columna no te llevas ninguna."),
                                QStringLiteral("Mira bien los números, y sigue."));
    help_miss();
}
