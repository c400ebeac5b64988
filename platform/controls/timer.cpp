// A timer control.
#include "platform/controls/timer.h"

#include "platform/controls/handler.h"

namespace platform {

Timer::Timer(QObject* parent, const QString& name, int index) : QObject(parent), Control(this, name, index)
{
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::setInterval(int milliseconds)
{
    // A negative interval is taken as 0.
    timer_.setInterval(std::max(0, milliseconds));
    // A running timer restarts, so the new interval counts from now.
    if (timer_.isActive())
        timer_.start();
    // An interval of 0 stops the timer; a positive one on an enabled timer starts it.
    sync();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    sync();
}

void Timer::sync()
{
    const bool run = enabled_ && timer_.interval() > 0;
    // Started only when not yet running, which keeps a running timer's rhythm.
    if (run && !timer_.isActive())
        timer_.start();
    else if (!run)
        timer_.stop();
}

void Timer::tick() { runHandler(tick_); }

}  // namespace platform
