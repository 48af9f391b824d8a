#include "platform/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// The families the windows were laid out with, and the installed families
// that stand for them, best first.
struct FamilyStandIn {
    const char *design;
    const char *installed[2];
};

constexpr FamilyStandIn stand_ins[] = {
    // The digit font: an Arial-like face, narrow enough that a borrowed ten
    // stands between two digits without touching either.
    {"Bodrin", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
};

QStringList installed_names(const FamilyStandIn &stand_in)
{
    QStringList names;
    for (const char *name : stand_in.installed) {
        names << QString::fromLatin1(name);
    }
    return names;
}

// A font asked for by its design family makes the font system look up that
// name, its substitutes and the fallbacks of each; asked for by the installed
// family, one family is looked up. So each design family is resolved once,
// against the list of installed families (asking the font system whether it
// has a family costs an alias lookup of the whole font configuration).
QString resolve(const QString &design_family)
{
    static const QStringList installed = QFontDatabase::families();
    for (const FamilyStandIn &stand_in : stand_ins) {
        if (design_family != QLatin1String(stand_in.design)) {
            continue;
        }
        for (const QString &name : installed_names(stand_in)) {
            if (installed.contains(name)) {
                return name;
            }
        }
    }
    return design_family;
}

// Holds back a hidden widget's font changes and hands the last one on when
// the widget is shown, before it paints.
class FontChangeWhenShown : public QObject {
public:
    explicit FontChangeWhenShown(QWidget &widget) : QObject(&widget)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto &widget = static_cast<QWidget &>(*watched);
        if (event->type() == QEvent::FontChange && !handing_on_ && !widget.isVisible()) {
            waiting_ = true;
            return true;
        }
        if (event->type() == QEvent::Show && waiting_) {
            waiting_ = false;
            handing_on_ = true;
            QEvent change(QEvent::FontChange);
            QApplication::sendEvent(&widget, &change);
            handing_on_ = false;
        }
        return false;
    }

private:
    bool waiting_ = false;
    bool handing_on_ = false;
};

// Runs its call at the first showing of its widget, then goes.
class FirstShowCall : public QObject {
public:
    FirstShowCall(QWidget &widget, std::function<void()> call)
        : QObject(&widget), call_(std::move(call))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            std::exchange(call_, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> call_;
};

} // namespace

void install_fonts()
{
    for (const FamilyStandIn &stand_in : stand_ins) {
        QFont::insertSubstitutions(QString::fromLatin1(stand_in.design), installed_names(stand_in));
    }
    QApplication::setFont(default_font());
}

QFont default_font()
{
    return pixel_font(QStringLiteral("MS Sans Serif"), 12);
}

QString installed_family(const QString &design_family)
{
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(design_family);
    if (found == resolved.constEnd()) {
        found = resolved.insert(design_family, resolve(design_family));
    }
    return *found;
}

QFont pixel_font(const QString &family, int pixels, bool bold, bool italic, bool underline)
{
    QFont font(installed_family(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void measure_font_when_shown(QWidget &widget)
{
    new FontChangeWhenShown(widget); // owned by the widget
}

void when_first_shown(QWidget &widget, std::function<void()> call)
{
    new FirstShowCall(widget, std::move(call)); // owned by the widget
}

} // namespace platform
