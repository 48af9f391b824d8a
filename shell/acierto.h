#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

namespace platform {
class Image;
class TransparentButton;
} // namespace platform

// The reward dialog of every fifth correct exercise: 20 points more for every
// player, and "Seguir" leads to the funny-face screen.
class TForm_Acierto : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_Acierto(QWidget *parent = nullptr);

    QLabel *Label1;
    platform::Image *Image1;
    platform::TransparentButton *MTranBtn1;
    // Holds the keyboard focus out of sight, so that typing leads nowhere.
    QPushButton *Button_nulo;

    void FormCreate();
    void MTranBtn1Click();
    void Button_nuloClick() {}

protected:
    void FormShow() override;
};

// Every player of the game gets the reward; the group does not.
void give_reward_points();

extern TForm_Acierto *Form_Acierto;
