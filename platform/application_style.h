#pragma once

#include <QProxyStyle>

#include <optional>

namespace platform {

// The application's one style: the platform's own look, with what the
// program changes in it.
class ApplicationStyle : public QProxyStyle {
public:
    // The pause before a hint shows; the platform's own until the program sets one.
    std::optional<int> hint_pause_ms;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override;

    // A line edit's panel is drawn once for each look it takes and copied from
    // then on, as the platform's style does with its buttons: the painting
    // engine shares the fills of an antialiased frame out among threads and
    // waits for them, which costs the painting thread many times a copy. The
    // answer boxes repaint their panel with every digit typed.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    bool panel_can_be_copied(const QStyleOption &option, const QPainter &painter) const;
    QPixmap line_edit_panel(const QStyleOption &option, const QWidget *widget) const;
};

// The application's style, installed at the first call. A style set later
// polishes every widget of the application again: the first call comes
// before most widgets exist (with the first hint).
ApplicationStyle &application_style();

} // namespace platform
