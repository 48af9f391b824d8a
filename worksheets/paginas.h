#pragma once

#include "platform/form.h"

class TForm_paginas : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_paginas(QWidget *parent = nullptr);
};

extern TForm_paginas *Form_paginas;
