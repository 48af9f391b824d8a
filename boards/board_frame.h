#pragma once

#include "platform/form.h"

#include <QColor>
#include <QPoint>

#include <cstdint>

// What tells one board window from another.
struct BoardDesign {
    std::int32_t kind;   // the board's ExerciseKind
    const char *caption; // UTF-8
    int client_width;
    int client_height;
    QPoint first_show_offset; // from the main window's top left
    QColor colour;
};

// The frame every exercise board shares: a modeless window that stays on top,
// hidden (never destroyed) when closed.
class BoardForm : public platform::Form {
    Q_OBJECT

public:
    BoardForm(QWidget *parent, const BoardDesign &design);

    std::int32_t kind() const { return design_.kind; }
    const BoardDesign &design() const { return design_; }

protected:
    // First showing: placed over the main window; every showing: a new exercise.
    void FormShow() override;
    void FormClose(platform::CloseAction &action) override;
    // Starts a new exercise on the board.
    virtual void new_exercise();

private:
    BoardDesign design_;
    bool first_show_ = true;
};
