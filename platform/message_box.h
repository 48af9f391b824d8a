#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace platform {

enum class MessageIcon { none, information, question, warning, error };
enum class MessageButtons { ok, yes_no };
enum class DefaultButton { first, second };
// The answers keep the values of the system's dialog results.
enum class MessageAnswer { ok = 1, cancel = 2, yes = 6, no = 7 };

// One of the program's own boxes: text shown as plain text (its line feeds
// kept), a caption, an icon and the buttons; returns the button pressed.
MessageAnswer message_box(QWidget *owner, const QString &text, const QString &caption,
                          MessageIcon icon, MessageButtons buttons,
                          DefaultButton default_button = DefaultButton::first);

// The platform's one-button notice: no icon, captioned with the application title.
void show_message(const QString &text);

// The standard beep.
void beep();

// The application title that captions the notices.
void set_application_title(const QString &title);
QString application_title();

// Test hooks: while scripted, no box is shown; each call is recorded and
// answered from the queue, or with its default button when the queue is empty.
namespace message_boxes {

struct Shown {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::none;
    MessageButtons buttons = MessageButtons::ok;
    DefaultButton default_button = DefaultButton::first;
    bool notice = false; // a show_message notice rather than a message_box
    QWidget *owner = nullptr;
};

void set_scripted(bool scripted);
bool scripted();
void queue_answer(MessageAnswer answer);
const std::vector<Shown> &shown();
int beeps();
// Forgets the boxes shown, the beeps and any unused answers.
void clear();

} // namespace message_boxes

} // namespace platform
