#pragma once
// A timer control: ticks every interval() milliseconds while enabled.
// Hand-made over a QTimer, which would tick at once at interval 0 and restart
// its rhythm when started again: a timer of interval 0 stands still, and
// enabling a running one leaves its rhythm alone.

#include "platform/controls/control.h"

#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject, public Control {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int index = -1);

    int interval() const { return timer_.interval(); }
    void setInterval(int milliseconds);
    bool isEnabled() const { return enabled_; }
    // Enabling a running timer leaves its rhythm alone; only a stopped timer
    // starts counting afresh.
    void setEnabled(bool enabled);
    void setTickHandler(std::function<void()> handler) { tick_ = std::move(handler); }
    void tick();  // one tick, as the clock would send it

private:
    void sync();
    QTimer timer_;
    bool enabled_ = false;
    std::function<void()> tick_;
};

}  // namespace platform
