#include "boards/dadaza3b.h"

TForm_dadaza3b *Form_dadaza3b = nullptr;

TForm_dadaza3b::TForm_dadaza3b(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Dadaza, SIN llevadas"));
    set_client_size(503, 285);
}
