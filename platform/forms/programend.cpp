/*
 * Keeps one process-wide ending state: end() sets the ended flag, hides every top-level widget,
 * then runs the set handler or, with none, exits the event loop with code 0.
 */
#include "platform/forms/programend.h"

#include <QApplication>
#include <QWidget>

namespace platform {
namespace {

struct EndState {
    bool ended = false;
    std::function<void()> handler;
};

EndState& state()
{
    static EndState endState;  // one program, one end
    return endState;
}

}  // namespace

void ProgramEnd::end()
{
    state().ended = true;
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
    if (state().handler)
        state().handler();
    else
        QCoreApplication::exit(0);
}

bool ProgramEnd::ended() { return state().ended; }

void ProgramEnd::setHandler(std::function<void()> handler) { state().handler = std::move(handler); }

// Clears only the flag; the handler stays set.
void ProgramEnd::reset() { state().ended = false; }

}  // namespace platform
