// A status bar control of panels it draws itself.
#include "platform/controls/statusbar.h"

#include "platform/desktop/screen.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <stdexcept>

namespace platform {
namespace {
constexpr int kGap = 2;  // pixels between panels and above them
}

StatusBar::StatusBar(QWidget* parent, const QString& name, int index)
    : QWidget(parent), Control(this, name, index)
{
    bindWidget(this, true);
    // Once a second is often enough to keep an HH:mm time and a date current.
    clock_.setInterval(1000);
    // qOverload picks update() with no arguments among QWidget's overloads.
    connect(&clock_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void StatusBar::setPanels(std::vector<Panel> panels)
{
    panels_ = std::move(panels);
    // The clock runs only while some panel shows a date or time; an empty bar or an all-text bar
    // stops it.
    bool clock = false;
    for (const Panel& panel : panels_)
        clock = clock || panel.style != PanelStyle::Text;
    if (clock)
        clock_.start();
    else
        clock_.stop();
    update();
}

const Panel& StatusBar::panel(int number) const
{
    // Numbers outside 1 to panelCount() throw, so on a bar with no panels every number throws.
    if (number < 1 || number > panelCount())
        throw std::out_of_range("status bar panel " + std::to_string(number));
    return panels_[size_t(number - 1)];
}

void StatusBar::setPanelText(int number, const QString& text)
{
    // Goes through panel() so the same range check applies.
    const_cast<Panel&>(panel(number)).text = text;
    update();
}

void StatusBar::setPanelTag(int number, const QString& tag)
{
    // No repaint here, as paintEvent never draws the tag.
    const_cast<Panel&>(panel(number)).tag = tag;
}

std::optional<QRect> StatusBar::panelRect(int part) const
{
    // A part outside the range gives nothing rather than throwing, unlike the numbered calls.
    if (part < 0 || part >= panelCount())
        return std::nullopt;
    int left = 0;
    // Panels 1500 and 3000 twips wide at 15 twips per pixel: part 1 starts at 100 + 2 = 102 and
    // ends at 102 + 200 - 1 = 301.
    for (int i = 0; i < part; ++i)
        left += pixelsX(panels_[size_t(i)].width) + kGap;
    // The top leaves the kGap above the panels; the bottom reaches the bar's last row.
    return QRect(QPoint(left, kGap),
                 QPoint(left + pixelsX(panels_[size_t(part)].width) - 1, height() - 1));
}

QString StatusBar::panelDisplay(int number) const
{
    const Panel& shown = panel(number);
    // Dates and times are written the Dutch way: the short date format and a 24-hour HH:mm time.
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    switch (shown.style) {
    case PanelStyle::Date:
        return dutch.toString(QDate::currentDate(), QLocale::ShortFormat);
    case PanelStyle::Time:
        return dutch.toString(QTime::currentTime(), QStringLiteral("HH:mm"));
    case PanelStyle::Text:
        break;
    }
    // Text panels, and only they, reach this line.
    return shown.text;
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int part = 0; part < panelCount(); ++part) {
        // part always lies within the range here, so panelRect has a value.
        const QRect box = *panelRect(part);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = box;
        frame.lineWidth = 1;
        // Each panel is a one-pixel sunken frame drawn by the style.
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        painter.save();
        // The clip keeps long text inside the frame, off its border and off the next panel.
        painter.setClipRect(box.adjusted(1, 1, -1, -1));
        painter.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         panelDisplay(part + 1));
        painter.restore();
    }
}

}  // namespace platform
