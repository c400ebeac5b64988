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

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    template <class T>
    T Pick(const QList<T>& list) { return list.at(Below(int(list.size()))); }

    // Loaded windows the child can see and click.
    QList<Form*> VisibleForms() const
    {
        QList<Form*> visible;
        for (const QString& name : kAllNames)
            if (Showing(name) && name != kFrame)
                visible.append(forms().find(name));
        return visible;
    }

    QList<GameWindow*> GameWindows() const
    {
        QList<GameWindow*> games;
        for (const QString& name : kGameNames)
            if (GameWindow* window = FindGame(name))
                games.append(window);
        return games;
    }

    // The window aimed at (its state may change), or nullptr; the
    // description is for failure reports.
    GameWindow* target = nullptr;
    QString description;
    int gamesWon = 0;

    void Act(bool frameOpen)
    {
        target = nullptr;
        description.clear();
        const int roll = Below(100);
        if (roll < 50)
            ClickCard();
        else if (roll < 66)
            ClickControl();
        else if (roll < 76)
            ClickAnywhere();
        else if (roll < 82)
            PressButton(Chance(0.6) ? "cmdExit" : "cmdNew");
        else if (roll < 85 && frameOpen) {
            description = QStringLiteral("menu &Basis");
            forms().find(kFrame)->control<platform::Menu>(QStringLiteral("aftrek2")).Action()->trigger();
        } else if (roll < 92) {
            const QString name = frameOpen ? Pick(kAllNames) : Pick(kGameNames);
            description = QStringLiteral("Show ") + name;
            forms().Show(name);
        } else if (roll < 96)
            ActivateTopLevel();
        else if (roll < 98)
            CloseGameWindow();
        else
            ClickCard();
    }

    void ClickCard()
    {
        const QList<GameWindow*> games = GameWindows();
        if (games.isEmpty())
            return;
        // A child mostly keeps playing the same board, and often remembers
        // where the partner of a turned card lies, so that games are won too.
        GameWindow* window = games.contains(favourite_.data()) && Chance(0.9) ? favourite_.data() : Pick(games);
        favourite_ = window;
        const game::MemoryGame& game = window->Game();
        int slot = Below(game.SlotCount());
        if (game.PickStep() == 2 && game.ConditionOf(game.Pick(1)) == Condition::Turned && Chance(0.8))
            slot = PartnerOf(*window, game.Pick(1));
        target = window;
        description = QStringLiteral("click card %1 of %2").arg(slot).arg(window->Name());
        const bool running = game.InProgress();
        QTest::mouseClick(&Slot(*window, slot), Qt::LeftButton);
        if (running && !game.InProgress() && game.PairsLeft() == 0)
            ++gamesWon;
    }

    void ClickControl()
    {
        const QList<Form*> visible = VisibleForms();
        if (visible.isEmpty())
            return;
        Form* form = Pick(visible);
        QList<platform::Control*> controls;
        for (int i = 0; i < form->controlCount(); ++i)
            if (QWidget* widget = form->controlAt(i)->Widget(); widget && widget->isVisible())
                controls.append(form->controlAt(i));
        if (controls.isEmpty())
            return;
        platform::Control* control = Pick(controls);
        target = dynamic_cast<GameWindow*>(form);
        description = QStringLiteral("click %1(%2) of %3").arg(control->Name()).arg(control->Index()).arg(form->Name());
        QTest::mouseClick(control->Widget(), Qt::LeftButton);
    }

    void ClickAnywhere()
    {
        const QList<Form*> visible = VisibleForms();
        if (visible.isEmpty())
            return;
        Form* form = Pick(visible);
        const QPoint point(Below(std::max(1, form->width())), Below(std::max(1, form->height())));
        QWidget* hit = form->childAt(point);
        if (!hit)
            hit = form;
        target = dynamic_cast<GameWindow*>(form);
        description = QStringLiteral("click at %1,%2 of %3").arg(point.x()).arg(point.y()).arg(form->Name());
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form, point));
    }

    void PressButton(const char* name)
    {
        const QList<GameWindow*> games = GameWindows();
        if (games.isEmpty())
            return;
        GameWindow* window = Pick(games);
        target = window;
        description = QStringLiteral("press %1 of %2").arg(QString::fromLatin1(name), window->Name());
        QTest::mouseClick(&ButtonOf(*window, name), Qt::LeftButton);
    }

    void ActivateTopLevel()
    {
        QList<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows.append(widget);
        if (windows.isEmpty())
            return;
        QWidget* window = Pick(windows);
        description = QStringLiteral("activate ") + window->objectName();
        window->activateWindow();
    }

    void CloseGameWindow()
    {
        const QList<GameWindow*> games = GameWindows();
        if (games.isEmpty())
            return;
        GameWindow* window = Pick(games);
        target = window;
        description = QStringLiteral("close ") + window->Name();
        window->close();
    }

private:
    std::mt19937 random_;
    QPointer<GameWindow> favourite_;
};

}  // namespace testsupport
