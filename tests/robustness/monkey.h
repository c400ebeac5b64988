/*
 * Drives a random user against the running program, one action per act() call, using a single
 * seeded std::mt19937 so a seed replays the same choices. act() rolls 0 to 99 to choose between
 * clicking cards, controls or arbitrary points, pressing a game's buttons, opening the frame's
 * menu, showing, activating or closing windows, and leaves target and description set for the
 * caller's failure reports. Windows are found through the shared helpers (forms(), findGame,
 * showing, slotImage, buttonOf), and clickCard keeps a favourite board in a QPointer that becomes
 * null once that window is destroyed, so it then drops out of the favourite check.
 */
#pragma once
// A random child for the robustness tests: clicks, window switches and
// closes, drawn from a seeded generator so that every run is the same.

#include "robustness.h"

#include "platform/controls/menu.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <random>

namespace testsupport {

// The random child: every action one thing a child (or the window system)
// can do to the program.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    // below(n) gives an even draw from 0 to n - 1; n must be at least 1, which is why callers
    // check for empty lists or use std::max(1, ...).
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // True with probability p, e.g. chance(0.6) is true about six times in ten.
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // The list must not be empty; every caller here checks for that first or passes a fixed,
    // non-empty name list.
    template <class T>
    T pickOne(const QList<T>& list) { return list.at(below(int(list.size()))); }

    // Loaded windows the child can see and click.
    QList<Form*> visibleForms() const
    {
        // Only windows that showing() reports as visible, with the MDI frame itself left out.
        QList<Form*> visible;
        for (const QString& name : kAllNames)
            if (showing(name) && name != kFrame)
                visible.append(forms().find(name));
        return visible;
    }

    QList<GameWindow*> gameWindows() const
    {
        QList<GameWindow*> games;
        // Game windows that are not loaded give null from findGame and are skipped.
        for (const QString& name : kGameNames)
            if (GameWindow* window = findGame(name))
                games.append(window);
        return games;
    }

    // The window aimed at (its state may change), or nullptr; the
    // description is for failure reports.
    GameWindow* target = nullptr;
    QString description;
    // Counted only in clickCard, when its own click ends a running game with no pairs left.
    int gamesWon = 0;

    void act(bool frameOpen)
    {
        target = nullptr;
        description.clear();
        // The roll gives 0–49 card click, 50–65 control, 66–75 any point, 76–81 button, 82–84 the
        // frame's menu, 85–91 Show, 92–95 activate, 96–97 close, 98–99 card again; with the frame
        // closed a roll of 82–84 fails the menu test and falls through to Show, e.g. 83 shows a
        // game window.
        const int roll = below(100);
        if (roll < 50)
            clickCard();
        else if (roll < 66)
            clickControl();
        else if (roll < 76)
            clickAnywhere();
        else if (roll < 82)
            pressButton(chance(0.6) ? "cmdExit" : "cmdNew");
        else if (roll < 85 && frameOpen) {
            description = QStringLiteral("menu &Basis");
            // The same menu item goToChooser triggers.
            forms().find(kFrame)->control<platform::Menu>(QStringLiteral("aftrek2")).trigger();
        } else if (roll < 92) {
            // With the frame closed only game names are drawn; otherwise any of the seven names.
            const QString name = frameOpen ? pickOne(kAllNames) : pickOne(kGameNames);
            description = QStringLiteral("Show ") + name;
            forms().Show(name);
        } else if (roll < 96)
            activateTopLevel();
        else if (roll < 98)
            closeGameWindow();
        else
            clickCard();
    }

    void clickCard()
    {
        const QList<GameWindow*> games = gameWindows();
        if (games.isEmpty())
            return;
        // A child mostly keeps playing the same board, and often remembers
        // where the partner of a turned card lies, so that games are won too.
        GameWindow* window = games.contains(favourite_.data()) && chance(0.9) ? favourite_.data() : pickOne(games);
        favourite_ = window;
        const game::MemoryGame& game = window->game();
        int slot = below(game.SlotCount());
        // When PickStep() is 2 and the card at Picks(1) lies Turned, 80% of the time the click
        // goes to that card's partner instead of a random slot.
        if (game.PickStep() == 2 && game.conditionOf(game.Picks(1)) == Condition::Turned && chance(0.8))
            slot = partnerOf(*window, game.Picks(1));
        target = window;
        description = QStringLiteral("click card %1 of %2").arg(slot).arg(window->Name());
        // Read before the click, so a game already over does not count as won again.
        const bool running = game.InProgress();
        QTest::mouseClick(&slotImage(*window, slot), Qt::LeftButton);
        if (running && !game.InProgress() && game.PairsLeft() == 0)
            ++gamesWon;
    }

    void clickControl()
    {
        const QList<Form*> visible = visibleForms();
        if (visible.isEmpty())
            return;
        Form* form = pickOne(visible);
        QList<platform::Control*> controls;
        // Controls without a widget, or whose widget is hidden, cannot be clicked and are left
        // out.
        for (int i = 0; i < form->controlCount(); ++i)
            if (QWidget* widget = form->controlAt(i)->widget(); widget && widget->isVisible())
                controls.append(form->controlAt(i));
        if (controls.isEmpty())
            return;
        platform::Control* control = pickOne(controls);
        // Null when the chosen form is not a game window.
        target = dynamic_cast<GameWindow*>(form);
        description = QStringLiteral("click %1(%2) of %3")
                          .arg(control->object()->objectName())
                          .arg(control->Index())
                          .arg(form->Name());
        QTest::mouseClick(control->widget(), Qt::LeftButton);
    }

    void clickAnywhere()
    {
        const QList<Form*> visible = visibleForms();
        if (visible.isEmpty())
            return;
        Form* form = pickOne(visible);
        // std::max(1, ...) keeps below() from receiving 0 for a form of zero width or height; the
        // point lies inside the form, and the click goes to the deepest child under it, in that
        // child's coordinates.
        const QPoint point(below(std::max(1, form->width())), below(std::max(1, form->height())));
        QWidget* hit = form->childAt(point);
        if (!hit)
            hit = form;
        target = dynamic_cast<GameWindow*>(form);
        description = QStringLiteral("click at %1,%2 of %3").arg(point.x()).arg(point.y()).arg(form->Name());
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form, point));
    }

    void pressButton(const char* name)
    {
        const QList<GameWindow*> games = gameWindows();
        if (games.isEmpty())
            return;
        GameWindow* window = pickOne(games);
        target = window;
        description = QStringLiteral("press %1 of %2").arg(QString::fromLatin1(name), window->Name());
        QTest::mouseClick(&buttonOf(*window, name), Qt::LeftButton);
    }

    void activateTopLevel()
    {
        QList<QWidget*> windows;
        // Any visible top-level widget qualifies, not only the program's forms.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows.append(widget);
        if (windows.isEmpty())
            return;
        QWidget* window = pickOne(windows);
        description = QStringLiteral("activate ") + window->objectName();
        window->activateWindow();
    }

    void closeGameWindow()
    {
        const QList<GameWindow*> games = gameWindows();
        if (games.isEmpty())
            return;
        GameWindow* window = pickOne(games);
        target = window;
        description = QStringLiteral("close ") + window->Name();
        window->close();
    }

private:
    // The only source of randomness, so the seed alone decides every choice.
    std::mt19937 random_;
    // Held as a QPointer so a closed and deleted board becomes null instead of dangling.
    QPointer<GameWindow> favourite_;
};

}  // namespace testsupport
