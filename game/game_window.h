#pragma once
// The game window, one class for frmMemory, frmmunten and frmbiljet.
// It shows one board and lets the child play on it. The handlers only pass
// clicks to the MemoryGame and show what it reports; the rules live in the
// model.

#include "game/accessible_board.h"
#include "game/game_variants.h"
#include "game/model/memory_game.h"
#include "game/model/random_source.h"
#include "platform/forms/form.h"
#include "platform/pictures/picture.h"

#include <QTimer>

#include <vector>

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

namespace game {

class GameWindow : public platform::Form {
    Q_OBJECT
public:
    explicit GameWindow(const GameVariant& variant);

    const GameVariant& variant() const { return variant_; }
    const MemoryGame& game() const { return game_; }

    void Form_Load() override;
    void Form_Activate() override;
    void cmdNew_Click();
    void cmdExit_Click();
    void imgHidden_Click(int Index);

    // Whether the faces are still being scaled to the slots after a deal.
    bool preparingFaces() const { return preparationQueued_ || prepareFaces_.isActive(); }

private:
    // Scales the next face to the slots while the child looks at the board.
    void prepareNextFace();
    // Sets the buttons from the model: while a game runs cmdNew is disabled and
    // the exit button reads "&Stop", which is what cmdExit_Click reads back.
    void showProgress();
    platform::Image& slotImage(int slot) const { return *slots_[size_t(slot)]; }
    platform::Picture facePicture(int face) const;
    platform::Picture backPicture() const;

    const GameVariant& variant_;
    ClockSeededRandom random_;
    MemoryGame game_;
    platform::Label& lblGuesses_;
    platform::Button& cmdNew_;
    platform::Button& cmdExit_;
    platform::Image& imgBack_;
    std::vector<platform::Image*> slots_;  // imgHidden, by slot
    std::vector<platform::Image*> faces_;  // imgChoice, by face
    AccessibleBoard* board_;               // owned by the window
    // After a deal, once what the deal asked to paint is done, one face a
    // turn of the event loop is scaled to the slots, so that turning a card
    // later only draws it. Each slot keeps what it was prepared for.
    QTimer prepareFaces_;
    int facesPrepared_ = 0;
    bool preparationQueued_ = false;
};

}  // namespace game
