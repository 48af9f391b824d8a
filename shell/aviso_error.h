#pragma once

#include "platform/form.h"

class TForm_aviso_error : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_aviso_error(QWidget *parent = nullptr);
};

extern TForm_aviso_error *Form_aviso_error;
