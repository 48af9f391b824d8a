#include "shell/jugadors.h"

TForm_jugadores *Form_jugadores = nullptr;

TForm_jugadores::TForm_jugadores(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("¿ Quién va a jugar ?"));
    set_client_size(593, 327);
}
