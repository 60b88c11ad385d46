/*
 * Shows a modal question box and turns its answer into the program's own answer values. A
 * responder kept in one function-local slot comes first; setMessageResponder swaps it and hands
 * back the one it replaced, so a test can put the old one back. Without a responder, an offscreen
 * platform gets the text on stderr and a fixed answer. Otherwise a QMessageBox is built, with its
 * buttons, default and escape button chosen from the buttons asked for, and run modally.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <utility>

namespace kv::platform {

namespace {

// Created on first use and shared by setMessageResponder and showMessage.
MessageResponder& responderSlot() {
  static MessageResponder responder;
  return responder;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  // None, and any value outside the four named, shows no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

MessageResponder setMessageResponder(MessageResponder responder) {
  // Moved out before the new one goes in, so the caller gets back exactly the responder it
  // replaced, or an empty one when none was set.
  MessageResponder previous = std::move(responderSlot());
  responderSlot() = std::move(responder);
  return previous;
}

MessageAnswer showMessage(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  // The responder's answer is returned as it is, even one the buttons asked for do not offer.
  if (const MessageResponder& responder = responderSlot()) return responder(text, buttons, icon);

  // Nobody can answer a window on a platform without a screen (offscreen
  // tests without a responder): say what was asked and take the answer that
  // changes nothing, rather than wait for ever.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    std::fprintf(stderr, "Korvanel: %s\n", text.c_str());
    switch (buttons) {
      case MessageButtons::Ok:
        return MessageAnswer::Ok;
      case MessageButtons::YesNo:
        return MessageAnswer::No;
      // OkCancel and YesNoCancel end here.
      default:
        return MessageAnswer::Cancel;
    }
  }

  // With no active window the box has no parent.
  QMessageBox box(QApplication::activeWindow());
  // Messages carry file names and typed text: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(QStringLiteral("Korvanel"));
  box.setText(QString::fromStdString(text));
  box.setIcon(qtIcon(icon));
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // With standard buttons exec returns the one pressed; Escape gives the escape button set above.
  const int result = box.exec();
  switch (result) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      // Closed by the window manager: the safest answer the buttons allow.
      return buttons == MessageButtons::YesNo ? MessageAnswer::No
             : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                              : MessageAnswer::Cancel;
  }
}

}  // namespace kv::platform
