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
    void FormClose(platform::CloseAction &action) override;

private:
    BoardDesign design_;
};
