#include "worksheets/paginas.h"

TForm_paginas *Form_paginas = nullptr;

TForm_paginas::TForm_paginas(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Número de páginas a imprimir"));
    set_client_size(467, 323);
}
