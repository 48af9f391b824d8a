#include "records/puntos.h"

TForm_puntos *Form_puntos = nullptr;

TForm_puntos::TForm_puntos(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Control de puntuaciones"));
    set_client_size(566, 372);
}
