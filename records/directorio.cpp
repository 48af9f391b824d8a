#include "records/directorio.h"

TForm_directorio *Form_directorio = nullptr;

TForm_directorio::TForm_directorio(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Directorio para guardar puntuaciones"));
    set_client_size(509, 384);
}
