#pragma once
// A status bar of side-by-side panels. Text panels show what they are given;
// date and time panels keep themselves current. A panel is addressed by its
// number, counted from 1 as the window counts it; only panelRect, which
// answers the common controls' SB_GETRECT, takes a part counted from 0.
// Hand-made, not a QStatusBar: QStatusBar spaces its items by its own fixed
// margins and adds a size grip, so it cannot give the designed panel widths
// in twips, their 2-pixel gaps and the panel rectangle the progress bar sits on.

#include "platform/controls/control.h"

#include <QTimer>
#include <QWidget>

#include <vector>

namespace platform {

enum class PanelStyle { Text, Date, Time };

struct Panel {
    PanelStyle style = PanelStyle::Text;
    double width = 0;  // twips
    QString text;
    QString tag;
};

class StatusBar : public QWidget, public Control {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, const QString& name, int index = -1);

    void setPanels(std::vector<Panel> panels);
    int panelCount() const { return int(panels_.size()); }
    // number: from 1 to panelCount().
    const Panel& panel(int number) const;
    void setPanelText(int number, const QString& text);
    void setPanelTag(int number, const QString& tag);

    // The pixel rectangle of a panel in the bar's own coordinates, by part
    // from 0 to panelCount() - 1 as SB_GETRECT takes it (the window places
    // its progress bar by that call); nothing when there is no such part.
    std::optional<QRect> panelRect(int part) const;

    // What a date or time panel shows now.
    QString panelDisplay(int number) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Panel> panels_;
    QTimer clock_;
};

}  // namespace platform
