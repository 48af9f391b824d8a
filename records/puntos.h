#pragma once

#include "platform/form.h"

class TForm_puntos : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_puntos(QWidget *parent = nullptr);
};

extern TForm_puntos *Form_puntos;
