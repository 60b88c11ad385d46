/*
 * Keeps the desktop screen saver off for the object's lifetime: the constructor calls Inhibit on
 * the session-bus ScreenSaver service and keeps the returned cookie, and the destructor hands that
 * cookie back through UnInhibit. A missing bus, missing service or failed reply leaves held_
 * false, and the destructor then does nothing.
 */
#include "platform/screen_saver.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace kv::platform {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
// A desktop that does not answer promptly does not hold up the window.
constexpr int kCallTimeoutMs = 500;

}  // namespace

ScreenSaverHold::ScreenSaverHold() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusInterface saver(kService, kPath, kService, bus);
  if (!saver.isValid()) return;
  saver.setTimeout(kCallTimeoutMs);
  const QDBusReply<unsigned> reply =
      saver.call("Inhibit", QStringLiteral("Korvanel"), QStringLiteral("3D view"));
  if (!reply.isValid()) return;
  // Only a valid reply gets here, so held_ is true exactly when a cookie needs releasing.
  cookie_ = reply.value();
  held_ = true;
}

ScreenSaverHold::~ScreenSaverHold() {
  if (!held_) return;
  QDBusInterface saver(kService, kPath, kService, QDBusConnection::sessionBus());
  saver.setTimeout(kCallTimeoutMs);
  saver.call("UnInhibit", cookie_);
}

}  // namespace kv::platform
