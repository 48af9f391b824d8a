#include "shell/muchos_aciertos.h"

TForm_muchos_aciertos *Form_muchos_aciertos = nullptr;

TForm_muchos_aciertos::TForm_muchos_aciertos(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Acierto"));
}
