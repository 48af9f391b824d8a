/*
 * Asks the user through a modal Qt box, or, while scripted, records the call and answers it
 * without showing anything. One shared BoxState holds the switch, the queued answers, the record
 * and the title; message_box(), show_message() and beep() look at the switch at every call. Real
 * boxes run inside a ModalRun, which hands activation back when they end.
 */
#include "platform/message_box.h"

#include "platform/modal_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace platform {

namespace {

struct BoxState {
    QString title;
    bool scripted = false;
    std::deque<MessageAnswer> answers;
    std::vector<message_boxes::Shown> shown;
    int beeps = 0;
};

BoxState &box_state()
{
    static BoxState state;
    return state;
}

MessageAnswer default_answer(MessageButtons buttons, DefaultButton default_button)
{
    if (buttons == MessageButtons::ok) {
        return MessageAnswer::ok;
    }
    return default_button == DefaultButton::first ? MessageAnswer::yes : MessageAnswer::no;
}

// The box is recorded even when no answer is queued. A queued answer is returned as it is, without
// a check against the box's buttons.
MessageAnswer scripted_answer(const message_boxes::Shown &box)
{
    auto &state = box_state();
    state.shown.push_back(box);
    if (state.answers.empty()) {
        return default_answer(box.buttons, box.default_button);
    }
    const MessageAnswer answer = state.answers.front();
    state.answers.pop_front();
    return answer;
}

QMessageBox::Icon qt_icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::warning:
        return QMessageBox::Warning;
    case MessageIcon::error:
        return QMessageBox::Critical;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// A question that Escape must not answer: Qt would make "No" its escape
// button, so the box gets none, and Escape and the close box do nothing.
class AnswerRequired : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Stopped here, the key never reaches the dialog's own handler, which would reject the
        // box.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
            return true;
        }
        if (event->type() == QEvent::Close && watched == parent()) {
            // A close event starts out accepted, and swallowing it alone would still let the
            // window close.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

MessageAnswer run_real_box(QWidget *owner, const QString &text, const QString &caption,
                           MessageIcon icon, MessageButtons buttons, DefaultButton default_button)
{
    QMessageBox box(qt_icon(icon), caption, text, QMessageBox::NoButton, owner);
    // By default Qt guesses whether a text is rich text and would interpret tags in it.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        // Declared after the box, so it is destroyed first, while the box it refers to still
        // exists.
        const ModalRun run(box);
        box.exec();
        return MessageAnswer::ok;
    }
    QPushButton *yes = box.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(default_button == DefaultButton::first ? yes : no);
    // Replaces all the flags, leaving out the close button. It must come before ModalRun, whose
    // stay-on-top flag it would otherwise wipe out.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AnswerRequired answer_required(&box);
    box.installEventFilter(&answer_required);
    const ModalRun run(box);
    box.exec();
    // For buttons added by hand the result of exec() is not a standard button, so the pointer is
    // compared. Anything but a press of yes counts as no.
    return box.clickedButton() == yes ? MessageAnswer::yes : MessageAnswer::no;
}

} // namespace

MessageAnswer message_box(QWidget *owner, const QString &text, const QString &caption,
                          MessageIcon icon, MessageButtons buttons, DefaultButton default_button)
{
    if (box_state().scripted) {
        return scripted_answer({text, caption, icon, buttons, default_button, false, owner});
    }
    return run_real_box(owner, text, caption, icon, buttons, default_button);
}

void show_message(const QString &text)
{
    if (box_state().scripted) {
        // A notice takes an answer from the queue too, though the result is dropped: with yes and
        // no queued, a notice followed by a question gives the question no.
        scripted_answer({text, application_title(), MessageIcon::none, MessageButtons::ok,
                         DefaultButton::first, true, nullptr});
        return;
    }
    // With no active window the owner is null and the box has no parent.
    run_real_box(QApplication::activeWindow(), text, application_title(), MessageIcon::none,
                 MessageButtons::ok, DefaultButton::first);
}

void beep()
{
    // Counted whether scripted or not; only the sound depends on the switch.
    ++box_state().beeps;
    if (!box_state().scripted) {
        QApplication::beep();
    }
}

void set_application_title(const QString &title)
{
    box_state().title = title;
}

QString application_title()
{
    return box_state().title;
}

namespace message_boxes {

void set_scripted(bool scripted)
{
    // Switching keeps the record and the queue; only clear() empties them together.
    box_state().scripted = scripted;
}

bool scripted()
{
    return box_state().scripted;
}

void queue_answer(MessageAnswer answer)
{
    box_state().answers.push_back(answer);
}

const std::vector<Shown> &shown()
{
    // The live list, not a copy: later scripted boxes add to it and clear() empties it.
    return box_state().shown;
}

int beeps()
{
    return box_state().beeps;
}

void clear()
{
    // The title and the scripted switch stay as they are.
    auto &state = box_state();
    state.answers.clear();
    state.shown.clear();
    state.beeps = 0;
}

} // namespace message_boxes

} // namespace platform
