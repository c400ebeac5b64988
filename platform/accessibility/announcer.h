#pragma once
// Spoken news of a window for a screen reader.

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

namespace platform {

// Says something the screen shows only for a moment, or nowhere. Qt 6.4 has
// no announcement event and screen readers do not speak the renamed focused
// widget; they speak a notification that is shown. Each announcement is a
// notification of its own whose text never changes: a screen reader reads
// the text when it handles the event, and a reused object would by then
// carry the next announcement, spoken twice. The one before is dropped, so
// what a fast child has already moved past is not read out late.
// Hand-made: Qt 6.4 has no announcement API (QAccessibleAnnouncementEvent
// came with 6.8).
class Notice : public QObject {
    Q_OBJECT
public:
    Notice(const QString& text, QObject* announcer) : QObject(announcer), text_(text) {}
    const QString& text() const { return text_; }
    QWidget* window() const;

private:
    const QString text_;
};

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);
    // The last announcement; empty before the first.
    QString text() const { return current_ ? current_->text() : QString(); }
    Notice* current() const { return current_; }
    QWidget* window() const;

signals:
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrent();

    Notice* current_ = nullptr;
    bool waitingForWindow_ = false;
};

}  // namespace platform
