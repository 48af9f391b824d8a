#include "records/Resultados.h"

TForm_Resultados *Form_Resultados = nullptr;

TForm_Resultados::TForm_Resultados(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Control  de  resultados"));
    set_client_size(582, 323);
}
