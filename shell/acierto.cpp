#include "shell/acierto.h"

TForm_Acierto *Form_Acierto = nullptr;

TForm_Acierto::TForm_Acierto(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("  Aviso de acierto."));
    set_client_size(632, 268);
}
