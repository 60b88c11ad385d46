/*
 * Tests the text fetcher and its helpers. A non-https address or a server that never answers each
 * ends in exactly one failed callback, delivered later from the event loop. Raw answer bytes
 * become plain text, and cuts to a byte limit never split a UTF-8 character.
 */
#include "platform/text_fetch.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>
#include <vector>

#include "event_loop.h"

namespace kv::platform {
namespace {

TEST(TextFetch, AnythingButHttpsFailsWithoutBlocking) {
  for (const std::string url : {"http://example.com/terms.txt", "file:///etc/passwd", "ftp://example.com/x",
                                "", "not an address", "https://"}) {
    int calls = 0;
    FetchResult got;
    // It is set true first, so only a failure reported through the callback can turn it false.
    got.ok = true;
    fetchText(url, 1000, 1000, [&](const FetchResult& r) {
      ++calls;
      got = r;
    });
    // The answer never comes inside fetchText itself.
    EXPECT_EQ(calls, 0) << url;
    ASSERT_TRUE(test::spinUntil([&] { return calls > 0; }, 2000)) << url;
    // A short extra spin after the first callback gives a second callback the chance to show.
    test::spinFor(10);
    EXPECT_EQ(calls, 1) << url;
    EXPECT_FALSE(got.ok) << url;
    EXPECT_FALSE(got.error.empty()) << url;
    EXPECT_TRUE(got.text.empty()) << url;
  }
}

// A server that takes the connection and never answers: the fetch must end by
// its timeout (or fail at once where no TLS is at hand), once, and the event
// loop keeps running meanwhile.
TEST(TextFetch, SilentServerEndsInAFailureOnce) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  // Accepted sockets are kept here and never written to, so the connection stays open with no
  // answer.
  std::vector<QTcpSocket*> held;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* s = server.nextPendingConnection()) held.push_back(s);
  });
  int calls = 0;
  FetchResult got;
  const std::string url = "https://127.0.0.1:" + std::to_string(server.serverPort()) + "/terms.txt";
  fetchText(url, 300, 1000, [&](const FetchResult& r) {
    ++calls;
    got = r;
  });
  ASSERT_TRUE(test::spinUntil([&] { return calls > 0; }, 10000));
  test::spinFor(50);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got.ok);
  EXPECT_FALSE(got.error.empty());
}

TEST(TextFetch, AnswersBecomePlainText) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // Line endings become \n. Control bytes other than tab are dropped, so the escape goes but its
  // [31m stays. Valid UTF-8 passes through, and a bad byte becomes U+FFFD.
  const Case cases[] = {
      {"Terms\r\nof use\rline\n", "Terms\nof use\nline\n"},
      {"tab\there\x01\x1b[31m", "tab\there[31m"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
      {"<b>tags stay text</b>", "<b>tags stay text</b>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plainTextFromBytes(c.bytes), c.text) << c.bytes;
}

TEST(TextFetch, CutAnswersKeepWholeCharacters) {
  struct Case {
    std::string bytes;
    std::size_t max;
    std::string cut;
  };
  const std::string euro = "\xE2\x82\xAC";  // three bytes
  // A cut that would split a sequence drops it whole. The euro after "ab" fills bytes 3 to 5, so a
  // limit of 3 or 4 keeps "ab", and 5 keeps it all.
  const Case cases[] = {
      {"abcdef", 3, "abc"},
      {"abc", 10, "abc"},
      {"ab" + euro, 4, "ab"},
      {"ab" + euro, 3, "ab"},
      {"ab" + euro, 5, "ab" + euro},
      {"a\xC3\xA9", 2, "a"},
      {"a\x80\x80\x80\x80z", 4, "a\x80\x80\x80"},  // stray continuation bytes are not a sequence
      {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cutAtBytes(c.bytes, c.max), c.cut) << c.bytes << " " << c.max;
}

}  // namespace
}  // namespace kv::platform
