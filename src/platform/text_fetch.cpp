/*
 * Fetches a text over HTTPS without blocking and delivers it as plain text. fetchText checks the
 * address and starts a GET on a manager of its own. Three handlers then race to call finish: data
 * arriving, the reply finishing, and a single-shot timer. A shared State lets only the first call
 * through. That call stops the timer, schedules the manager's deletion and queues the callback.
 * cutAtBytes and plainTextFromBytes turn the collected bytes into the text.
 */
#include "platform/text_fetch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <utility>

namespace kv::platform {

namespace {

// Runs `done` later on the event loop, never inside fetchText: the caller may
// still be building the window that shows the text.
void deliverLater(std::function<void(const FetchResult&)> done, FetchResult result) {
  if (!done) return;
  QCoreApplication* app = QCoreApplication::instance();
  // With no application object there is no loop to queue on, so done runs at once.
  if (!app) {
    done(result);
    return;
  }
  QMetaObject::invokeMethod(
      app, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

}  // namespace

std::string cutAtBytes(const std::string& bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return bytes;
  std::size_t end = maxBytes;
  // Step back over continuation bytes to the lead byte of the last sequence.
  std::size_t lead = end;
  int continuation = 0;
  // At most three steps back, the most continuation bytes one sequence carries. With the bytes 61
  // C3 A9 and maxBytes 2, the byte before the cut is the lead C3, which needs one continuation
  // byte and has none, so the result is the single byte 61.
  while (lead > 0 && continuation < 3 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80) {
    --lead;
    ++continuation;
  }
  if (lead > 0) {
    const unsigned char c = static_cast<unsigned char>(bytes[lead - 1]);
    int needed = 0;
    if ((c & 0xE0) == 0xC0) {
      needed = 1;
    } else if ((c & 0xF0) == 0xE0) {
      needed = 2;
    } else if ((c & 0xF8) == 0xF0) {
      needed = 3;
    }
    // A complete last sequence, or a cut inside nothing but continuation bytes, keeps end at
    // maxBytes.
    if (needed > continuation) end = lead - 1;
  }
  return bytes.substr(0, end);
}

std::string plainTextFromBytes(const std::string& bytes) {
  const QString decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString out;
  out.reserve(decoded.size());
  for (qsizetype i = 0; i < decoded.size(); ++i) {
    const QChar c = decoded.at(i);
    // Both CR and CRLF become one LF, so "a\r\nb\r" gives "a\nb\n".
    if (c == QLatin1Char('\r')) {
      out += QLatin1Char('\n');
      if (i + 1 < decoded.size() && decoded.at(i + 1) == QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || !(c.category() == QChar::Other_Control)) {
      out += c;
    }
  }
  return out.toStdString();
}

void fetchText(const std::string& url, int timeoutMs, std::size_t maxBytes,
               std::function<void(const FetchResult&)> done) {
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!QCoreApplication::instance()) {
    if (done) done(FetchResult{false, {}, "no event loop to fetch on"});
    return;
  }
  if (!u.isValid() || u.scheme().toLower() != QLatin1String("https") || u.host().isEmpty()) {
    deliverLater(std::move(done), FetchResult{false, {}, "only https addresses are fetched"});
    return;
  }
  // A timeout of zero or below becomes 1 ms.
  if (timeoutMs <= 0) timeoutMs = 1;

  // One manager for each fetch, gone with it: fetches are rare (the About
  // window fetches once a run) and nothing outlives the application object.
  auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
  QNetworkRequest request(u);
  // Refuses redirects from https to plain http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(timeoutMs);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Korvanel"));
  QNetworkReply* reply = manager->get(request);
  // Qt buffers no more than a little beyond the cap: a huge answer is never
  // held whole.
  const std::size_t buffer = std::min<std::size_t>(maxBytes, std::size_t{64} << 20) + 4096;
  reply->setReadBufferSize(static_cast<qint64>(buffer));

  struct State {
    QByteArray bytes;
    bool finished = false;
    std::function<void(const FetchResult&)> done;
  };
  auto state = std::make_shared<State>();
  state->done = std::move(done);
  auto* timer = new QTimer(manager);
  timer->setSingleShot(true);

  const QPointer<QNetworkReply> guard(reply);
  auto finish = [state, manager, timer](FetchResult result) {
    // The first result wins; later signals, including those caused by the aborts below, are
    // ignored.
    if (state->finished) return;
    state->finished = true;
    timer->stop();
    manager->deleteLater();
    deliverLater(std::move(state->done), std::move(result));
  };

  // The guard turns null once the reply object is destroyed, and each handler checks it before
  // use.
  QObject::connect(reply, &QNetworkReply::readyRead, manager, [state, guard, maxBytes, finish] {
    if (state->finished || !guard) return;
    state->bytes += guard->readAll();
    // Reaching the cap counts as success: the text is cut and delivered, and the rest of the
    // download is aborted.
    if (static_cast<std::size_t>(state->bytes.size()) >= maxBytes) {
      finish(FetchResult{true, plainTextFromBytes(cutAtBytes(state->bytes.toStdString(), maxBytes)), {}});
      guard->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, manager, [state, guard, maxBytes, finish] {
    if (state->finished || !guard) return;
    if (guard->error() != QNetworkReply::NoError) {
      finish(FetchResult{false, {}, guard->errorString().toStdString()});
      return;
    }
    state->bytes += guard->readAll();
    finish(FetchResult{true, plainTextFromBytes(cutAtBytes(state->bytes.toStdString(), maxBytes)), {}});
  });
  QObject::connect(timer, &QTimer::timeout, manager, [guard, finish] {
    // finish runs before the abort, so the abort's error never replaces this message.
    finish(FetchResult{false, {}, "the server did not answer in time"});
    if (guard) guard->abort();
  });
  timer->start(timeoutMs);
}

}  // namespace kv::platform
