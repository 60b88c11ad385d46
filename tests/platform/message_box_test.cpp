/*
 * Checks that a responder set with setMessageResponder answers showMessage in place of a window,
 * receiving the text, the buttons and the icon, and that setting one hands back the one set before
 * it. The second test needs no responder installed, which the first leaves so by clearing it at
 * its end; showMessage then answers by itself on the offscreen platform.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::platform {
namespace {

TEST(MessageBox, ResponderAnswersWithoutAWindowAndCanBeRemoved) {
  std::vector<std::string> asked;
  std::vector<MessageButtons> buttons;
  std::vector<MessageIcon> icons;
  MessageResponder old = setMessageResponder([&](const std::string& text, MessageButtons b, MessageIcon i) {
    asked.push_back(text);
    buttons.push_back(b);
    icons.push_back(i);
    return b == MessageButtons::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
  });
  // An empty responder comes back, so none was installed before this test.
  EXPECT_FALSE(old);

  EXPECT_EQ(showMessage("Do you wish to save your work?", MessageButtons::YesNoCancel),
            MessageAnswer::Cancel);
  // With only the text, the buttons are Ok and the icon Information, as the recorded vectors show.
  EXPECT_EQ(showMessage("Invalid file"), MessageAnswer::Ok);
  EXPECT_EQ(asked, (std::vector<std::string>{"Do you wish to save your work?", "Invalid file"}));
  EXPECT_EQ(buttons, (std::vector<MessageButtons>{MessageButtons::YesNoCancel, MessageButtons::Ok}));
  // The icon the caller asks for reaches the box; information unless said.
  EXPECT_EQ(showMessage("Failed to save to the file: 'x'", MessageButtons::Ok, MessageIcon::Exclamation),
            MessageAnswer::Ok);
  showMessage("Sure?", MessageButtons::YesNoCancel, MessageIcon::None);
  EXPECT_EQ(icons, (std::vector<MessageIcon>{MessageIcon::Information, MessageIcon::Information,
                                             MessageIcon::Exclamation, MessageIcon::None}));

  // Installing another hands back the first; removing hands back the second.
  MessageResponder first =
      setMessageResponder([](const std::string&, MessageButtons, MessageIcon) { return MessageAnswer::No; });
  ASSERT_TRUE(first);
  EXPECT_EQ(showMessage("x", MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_TRUE(setMessageResponder({}));
  // The first clear returned the No responder; the second finds nothing left to hand back.
  EXPECT_FALSE(setMessageResponder({}));
}

TEST(MessageBox, WithoutAResponderOffscreenTakesTheAnswerThatChangesNothing) {
  EXPECT_EQ(showMessage("Do you wish to save your work?", MessageButtons::YesNoCancel),
            MessageAnswer::Cancel);
  EXPECT_EQ(showMessage("Sure?", MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(showMessage("Done"), MessageAnswer::Ok);
}

}  // namespace
}  // namespace kv::platform
