#pragma once

#include "platform/form.h"

class TForm_Resultados : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_Resultados(QWidget *parent = nullptr);
};

extern TForm_Resultados *Form_Resultados;
