#pragma once

#include "platform/form.h"

class TForm_directorio : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_directorio(QWidget *parent = nullptr);
};

extern TForm_directorio *Form_directorio;
