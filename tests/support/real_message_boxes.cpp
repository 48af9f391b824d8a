/*
 * Answers real message boxes from inside their own modal event loop. A zero-interval timer keeps
 * firing while a box blocks the code under test, and look_for_box hands each newly visible active
 * box to the next queued step. The destructor puts back the scripted mode found at construction
 * and fails the test when steps are left over.
 */
#include "tests/support/real_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace test_support {

namespace {

const char answered_property[] = "dadaza_test_answered";

QMessageBox::ButtonRole role_of(platform::MessageAnswer answer)
{
    switch (answer) {
    case platform::MessageAnswer::yes:
        return QMessageBox::YesRole;
    case platform::MessageAnswer::no:
        return QMessageBox::NoRole;
    case platform::MessageAnswer::ok:
    case platform::MessageAnswer::cancel:
        break;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

RealMessageBoxes::RealMessageBoxes(std::vector<Step> steps)
    : was_scripted_(platform::message_boxes::scripted()), steps_(steps.begin(), steps.end())
{
    platform::message_boxes::set_scripted(false);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &RealMessageBoxes::look_for_box);
    timer_.start();
}

RealMessageBoxes::~RealMessageBoxes()
{
    platform::message_boxes::set_scripted(was_scripted_);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " box(es) never shown";
}

void RealMessageBoxes::look_for_box()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property(answered_property).toBool()) {
        return;
    }
    // The mark keeps a box from taking a second step when the timer fires again while it is still
    // open, as can happen during processEvents in try_escape_and_close.
    box->setProperty(answered_property, true);
    ++boxes_seen_;
    if (steps_.empty()) {
        ADD_FAILURE() << "a box nobody expected: " << box->text().toStdString();
        // Clicked even though the test has already failed, since an open box would keep it
        // blocked.
        box->buttons().front()->click();
        return;
    }
    // Copied and removed before it runs, so a box opened during the step gets the following one.
    const Step step = steps_.front();
    steps_.pop_front();
    step(*box);
}

void try_escape_and_close(QMessageBox &box)
{
    QWidget *focus = box.focusWidget() ? box.focusWidget() : &box;
    QTest::keyClick(focus, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Escape);
    box.close();
    QCoreApplication::processEvents();
}

void click_answer(QMessageBox &box, platform::MessageAnswer answer)
{
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) == role_of(answer)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "the box has no button for that answer";
    box.buttons().front()->click();
}

} // namespace test_support
