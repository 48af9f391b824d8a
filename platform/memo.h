#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace platform {

// The answer box of the boards: one line of centred text. Its key-press
// handler sees every typed character first (window code page; setting it to
// 0 swallows the key) and its change handler every change of the text, the
// program's own included.
class Memo : public QLineEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    std::function<void(char &)> on_key_press;

    // Empties the box as setText() does, which also drops its undo history:
    // QLineEdit::clear() keeps a step of it at every clearing, and over a
    // long game the history grows without end.
    void clear() { setText(QString()); }

    // Writes its line from `y` down (in the box), as a label writes its text
    // from its top, instead of in the middle of the box: a box taller than
    // the labels beside it then writes on their line.
    void set_line_top(int y);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void place_line();

    std::optional<int> line_top_;
};

} // namespace platform
