#pragma once

#include "platform/form.h"

class TForm_jugadores : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_jugadores(QWidget *parent = nullptr);
};

extern TForm_jugadores *Form_jugadores;
