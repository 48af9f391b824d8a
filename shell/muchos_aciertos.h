#pragma once

#include "platform/form.h"

class TForm_muchos_aciertos : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_muchos_aciertos(QWidget *parent = nullptr);
};

extern TForm_muchos_aciertos *Form_muchos_aciertos;
