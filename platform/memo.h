#pragma once

#include <QLineEdit>

#include <functional>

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

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
