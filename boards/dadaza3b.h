#pragma once

#include "platform/form.h"

class TForm_dadaza3b : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_dadaza3b(QWidget *parent = nullptr);
};

extern TForm_dadaza3b *Form_dadaza3b;
