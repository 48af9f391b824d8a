#include "shell/aviso_error.h"

TForm_aviso_error *Form_aviso_error = nullptr;

TForm_aviso_error::TForm_aviso_error(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("  Aviso de fallo"));
    set_client_size(500, 230);
}
