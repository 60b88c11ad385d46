// Message boxes titled with the program's name. Tests install a responder and
// answer without any window.
#pragma once

#include <functional>
#include <string>

namespace kv::platform {

enum class MessageButtons { Ok, YesNoCancel, YesNo, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };
// The icon beside the text: the exclamation mark warns (a save that failed),
// a question that is only a choice between answers may carry none.
enum class MessageIcon { None, Information, Exclamation, Question };

// Shows a message box titled "Korvanel" (the text as plain text) and waits for
// the answer. With no responder on a platform without a screen (offscreen
// tests) nobody could answer: the text goes to stderr and the answer is the
// one that changes nothing (Ok, No for Yes/No, else Cancel).
MessageAnswer showMessage(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Information);

// While a responder is installed, showMessage calls it instead of showing a
// window. Returns the previous responder; pass an empty function to remove.
using MessageResponder =
    std::function<MessageAnswer(const std::string& text, MessageButtons buttons, MessageIcon icon)>;
MessageResponder setMessageResponder(MessageResponder responder);

}  // namespace kv::platform
