#pragma once

#include "platform/form.h"

class TForm_Acierto : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_Acierto(QWidget *parent = nullptr);
};

extern TForm_Acierto *Form_Acierto;
