/*
 * Adjusts the application's style in three places: the delay before tooltips, the painting of line
 * edit panels and that of group box frames; other requests go on to the base style. A line edit
 * panel is drawn once into a pixmap, kept in Qt's pixmap cache and copied from there, provided
 * panel_can_be_copied finds that a copy would look the same. application_style() creates and
 * installs the style when needed.
 */
#include "platform/application_style.h"

#include "platform/clip_rectangles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>

#include <cmath>

namespace platform {

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *data) const
{
    // Tests whether a delay has been set, not whether it is nonzero, so a delay of 0 is returned
    // too.
    if (hint == SH_ToolTip_WakeUpDelay && hint_pause_ms) {
        return *hint_pause_ms;
    }
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelLineEdit && panel_can_be_copied(*option, *painter)) {
        painter->drawPixmap(option->rect.topLeft(), line_edit_panel(*option, widget));
        return;
    }
    if (element == PE_FrameGroupBox) {
        // Its sides are a picture stretched to the box's height.
        draw_in_clip_rectangles(
            *painter, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ApplicationStyle::panel_can_be_copied(const QStyleOption &option,
                                           const QPainter &painter) const
{
    // The platform's style draws a line edit's panel from its option alone,
    // and a copy onto whole pixels lands where the drawing would.
    const QTransform &to_device = painter.deviceTransform();
    // An offset of 12.0 passes, 12.5 does not, and a scaled or rotated painter is turned down as
    // well. The cast must succeed here because line_edit_panel dereferences the same cast
    // unchecked.
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           qstyleoption_cast<const QStyleOptionFrame *>(&option) && !option.rect.isEmpty() &&
           to_device.type() <= QTransform::TxTranslate &&
           to_device.dx() == std::round(to_device.dx()) &&
           to_device.dy() == std::round(to_device.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

QPixmap ApplicationStyle::line_edit_panel(const QStyleOption &option, const QWidget *widget) const
{
    // The key holds the size but not the position, so equal panels at different places share one
    // pixmap.
    const auto &frame = *qstyleoption_cast<const QStyleOptionFrame *>(&option);
    // Everything the panel is drawn from.
    const QString key = QString::asprintf(
        "dadaza-line-edit-panel %dx%d state %x direction %d palette %llx lines %d %d %x %d",
        option.rect.width(), option.rect.height(), static_cast<unsigned>(option.state),
        static_cast<int>(option.direction),
        static_cast<unsigned long long>(option.palette.cacheKey()), frame.lineWidth,
        frame.midLineWidth, static_cast<unsigned>(frame.features),
        static_cast<int>(frame.frameShape));
    QPixmap panel;
    if (QPixmapCache::find(key, &panel)) {
        return panel;
    }
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and pixels the panel leaves unpainted must stay
    // see-through.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved into a pixmap.
        QPainter painter(&image);
        QStyleOptionFrame at_origin = frame;
        at_origin.rect.moveTo(0, 0);
        // Names the base class on purpose: through this class's own override the request would
        // find no cached panel and come back here without end.
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at_origin, &painter, widget);
    }
    panel = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, panel);
    return panel;
}

ApplicationStyle &application_style()
{
    static QPointer<ApplicationStyle> style;
    // The QPointer turns null once Qt deletes the style. A replacement is a new object, so
    // settings and references from the earlier one do not carry over.
    if (!style || QApplication::style() != style) {
        style = new ApplicationStyle;
        QApplication::setStyle(style); // the application owns its style
    }
    return *style;
}

} // namespace platform
