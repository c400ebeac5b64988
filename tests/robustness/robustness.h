#pragma once
// What the robustness tests share: the program's window names, starting it,
// the checks that every window still shows what its game holds, and clicks
// queued behind the events already waiting. A game window's slots, counter
// and pairs are read as the game window tests read them.

#include "game_window_driver.h"
#include "program.h"

#include "game/game_window.h"
#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/image.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <vector>

namespace testsupport {

using game::GameWindow;
using platform::Form;
using Condition = game::MemoryGame::CardCondition;

extern const QStringList kGameNames;
extern const QStringList kChildNames;
extern const QString kFrame;
extern const QStringList kAllNames;

// The info screen's own clock would end the program at a moment of its
// choosing; the tests tick it themselves, so its interval is pushed out of
// reach.
constexpr int kNeverMs = std::numeric_limits<int>::max();

// Every robustness test's set-up: the windows registered, the program's ends
// counted (endCount), and after each test every window unloaded, the count
// forgotten and no unexpected message from Qt.
class ProgramFixture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
};

GameWindow* findGame(const QString& name);
platform::Button& buttonOf(const Form& window, const char* name);

// Delivers what is queued, deletes what is due, and keeps the info screen's
// clock out of reach.
void settle();
void startProgramAndSettle();
void goToChooser();

// A slot whose dealt face differs from that of slot.
int mismatchOf(const GameWindow& window, int slot);

// Whether the window shows a game just dealt: nothing turned, nothing found.
bool freshlyDealt(const GameWindow& window);

// What a game holds, to tell whether it survived an action aimed elsewhere.
struct GameState {
    std::int16_t guesses;
    std::int16_t pickStep;
    bool inProgress;
    std::vector<std::int16_t> faces;
    std::vector<std::int16_t> dealt;
    bool operator==(const GameState&) const = default;
};
GameState stateOf(const GameWindow& window);

// The window of the program that is active once the named one is in front:
// for the frame, the child active inside it.
Form* activeWithin(const QString& name);
bool showing(const QString& name);

// Every check returns a description of what is wrong, or nothing.
QString checkGameWindow(const GameWindow& window);
QString checkProgram();

// A click that waits in the event queue behind whatever is already there.
void postClick(QWidget* widget);

}  // namespace testsupport
