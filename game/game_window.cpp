/*
 * Runs one board for any variant. The constructor finds the controls by name and index, wires the
 * clicks and attaches the AccessibleBoard. Form_Load sizes and centres the window, and
 * Form_Activate reseeds and deals. A card click goes to MemoryGame::TurnCard, and its outcome
 * drives the pictures, the counter and the board's announcements. The exit button's caption
 * doubles as the stop-or-close state. After a deal, a zero-interval timer scales one face per pass
 * of the event loop.
 */
#include "game/game_window.h"

#include "game/face_names.h"
#include "platform/controls/button.h"
#include "platform/forms/forms.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/desktop/screen.h"
#include "screen/screenfontsmall.h"

namespace game {
namespace {
// The exit button's two captions: Stop while a game runs, Uit otherwise.
const QString kExitCaption = QStringLiteral("&Uit");
const QString kStopCaption = QStringLiteral("&Stop");
}  // namespace

// game_ takes random_'s source, so random_ must stay declared before game_. The slot and face
// counts follow pairCount: with 8 pairs there are 16 imgHidden and 8 imgChoice.
GameWindow::GameWindow(const GameVariant& variant)
    : platform::Form(variant.definition()),
      variant_(variant),
      game_(variant.pairCount, random_.source()),
      lblGuesses_(control<platform::Label>("lblGuesses")),
      cmdNew_(control<platform::Button>("cmdNew")),
      cmdExit_(control<platform::Button>("cmdExit")),
      imgBack_(control<platform::Image>("imgBack"))
{
    for (int slot = 0; slot < game_.SlotCount(); ++slot)
        slots_.push_back(&control<platform::Image>("imgHidden", slot));
    for (int face = 0; face < game_.PairCount(); ++face)
        faces_.push_back(&control<platform::Image>("imgChoice", face));
    cmdNew_.setClickHandler([this] { cmdNew_Click(); });
    cmdExit_.setClickHandler([this] { cmdExit_Click(); });
    for (int slot = 0; slot < game_.SlotCount(); ++slot)
        slotImage(slot).setClickHandler([this, slot] { imgHidden_Click(slot); });
    // Label1 and Label2 are the words around the counter. cmdExit ends the window's tab order, so
    // the cards follow it.
    BoardControls board{this, {slots_.begin(), slots_.end()}, &lblGuesses_, &control<platform::Label>("Label1"),
                        &control<platform::Label>("Label2"), &cmdExit_};
    board_ = new AccessibleBoard(std::move(board), game_, faceNamesOf(variant.definition()));
    // An interval of 0 times out once per pass of the event loop, so each face is scaled in a pass
    // of its own.
    prepareFaces_.setInterval(0);
    connect(&prepareFaces_, &QTimer::timeout, this, &GameWindow::prepareNextFace);
}

void GameWindow::Form_Load()
{
    if (variant_.scalesToScreen)
        SCREENFONTSMALL::ScaleFormToScreen(*this, 0);
    // Centred at the size the window has now, kept as single precision.
    setLeft(static_cast<float>((platform::Screen::Width() - Width()) / 2.0));
    setTop(static_cast<float>((platform::Screen::Height() - Height()) / 2.0));
    showProgress();
}

void GameWindow::Form_Activate()
{
    // Each activation reseeds and then deals a fresh game.
    random_.reseed();
    cmdNew_Click();
}

void GameWindow::cmdNew_Click()
{
    game_.NewGame();
    lblGuesses_.setCaption(QString::number(game_.Guesses()));
    const platform::Picture back = backPicture();
    for (int slot = 0; slot < game_.SlotCount(); ++slot) {
        slotImage(slot).setPicture(back);
        slotImage(slot).setVisible(true);
    }
    showProgress();
    board_->refresh();
    board_->announceDeal();
    // From the event loop, not inside the deal: the board is painted before
    // the first face is scaled, and a deal that comes again before that
    // queues nothing more.
    if (facesPrepared_ < game_.PairCount() && !preparationQueued_) {
        preparationQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            // The flag is cleared just before the timer starts, with no event processing in
            // between, so preparingFaces never reads false in the handover.
            preparationQueued_ = false;
            prepareFaces_.start();
        }, Qt::QueuedConnection);
    }
}

void GameWindow::prepareNextFace()
{
    // With 7 pairs, the eighth timeout finds every face done and stops the timer.
    if (facesPrepared_ >= game_.PairCount()) {
        prepareFaces_.stop();
        return;
    }
    // Every slot holds its own reference; slots of one size share the copy.
    const platform::Picture face = facePicture(facesPrepared_++);
    for (const platform::Image* slot : slots_)
        slot->prepareStretched(face);
}

void GameWindow::showProgress()
{
    cmdNew_.setEnabled(!game_.InProgress());
    cmdExit_.setText(game_.InProgress() ? kStopCaption : kExitCaption);
}

void GameWindow::cmdExit_Click()
{
    // Uit closes the window. Stop stops the game, and showProgress then switches the caption to
    // Uit, so a second click closes.
    if (cmdExit_.text() == kExitCaption) {
        platform::Forms::instance().unload(Name());
        return;
    }
    game_.StopGame();
    showProgress();
    board_->announceStop();
}

void GameWindow::imgHidden_Click(int Index)
{
    // An ignored click changes no picture, label or announcement.
    const TurnOutcome outcome = game_.TurnCard(Index);
    if (outcome.kind == TurnOutcome::Kind::Ignored)
        return;

    // The child sees the face even when it is turned back in this same call.
    slotImage(Index).setPicture(facePicture(outcome.face));
    slotImage(Index).repaint();
    if (outcome.kind == TurnOutcome::Kind::FirstCard) {
        board_->showTurn(outcome);
        return;
    }

    // The counter only changes on a turn's second card.
    lblGuesses_.setCaption(QString::number(outcome.guesses));
    if (outcome.kind == TurnOutcome::Kind::NoPair) {
        const platform::Picture back = backPicture();
        // Both cards of a miss go back to the back picture. Their face was already painted by the
        // repaint above.
        slotImage(outcome.firstSlot).setPicture(back);
        slotImage(Index).setPicture(back);
    }
    board_->showTurn(outcome);
    // The caption still reads Stop here, so cmdExit_Click stops the game and shows Uit.
    // announceStop stays silent because no pairs are left, and cmdNew is enabled again before it
    // takes the focus.
    if (outcome.GameWon) {
        cmdExit_Click();
        cmdNew_.setFocus();
    }
}

platform::Picture GameWindow::facePicture(int face) const { return faces_[size_t(face)]->picture(); }

platform::Picture GameWindow::backPicture() const { return imgBack_.picture(); }

}  // namespace game
