#include "boards/dadaza3b.h"

#include "shell/game_services.h"

TForm_dadaza3b *Form_dadaza3b = nullptr;

TForm_dadaza3b::TForm_dadaza3b(QWidget *parent)
    : BoardForm(parent,
                {kind_three_columns, "Dadaza, SIN llevadas", 503, 285, {122, 138}, {112, 218, 170}})
{
}
