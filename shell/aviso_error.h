#pragma once

#include "platform/form.h"

#include <QString>

class QLabel;

namespace platform {
class TransparentButton;
}

// The wrong-answer dialog: asks the child to work the digit out again.
class TForm_aviso_error : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_aviso_error(QWidget *parent = nullptr);

    // Public texts: a caller may replace both for one showing, and puts them
    // back afterwards (see show_miss_dialog_with).
    QLabel *Label1;
    QLabel *Label2;
    platform::TransparentButton *MTranBtn1;

    void MTranBtn1Click();

protected:
    void FormShow() override;
    // Every key the child types lands here and does nothing.
    void FormKeyPress(char &key) override;
};

// Shows the wrong-answer dialog modally with two texts of the caller's for
// this one showing, then puts the texts it had back.
void show_miss_dialog_with(const QString &first, const QString &second);

extern TForm_aviso_error *Form_aviso_error;
