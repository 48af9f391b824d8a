#include "boards/board_frame.h"

#include "shell/game_services.h"
#include "shell/menu.h"

BoardForm::BoardForm(QWidget *parent, const BoardDesign &design)
    : platform::Form(parent), design_(design)
{
    setWindowTitle(QString::fromUtf8(design.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    set_client_size(design.client_width, design.client_height);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, design.colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

void BoardForm::FormShow()
{
    if (first_show_) {
        move(Form_menu->pos() + design_.first_show_offset);
        first_show_ = false;
    }
    new_exercise();
}

void BoardForm::new_exercise()
{
    game_state.current_kind = design_.kind;
    game_state.clock_running = 1;
    game_state.exercise_seconds = 0;
}

void BoardForm::FormClose(platform::CloseAction &action)
{
    game_state.clock_running = 0;
    game_state.current_kind = kind_none;
    action = platform::CloseAction::hide;
}
