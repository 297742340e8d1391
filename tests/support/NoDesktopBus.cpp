// Keeps every test program off the desktop bus. With a developer's display and session, SDL connects
// through libdbus to the session and system buses (screensaver and input-method calls) and libdbus keeps
// that connection's data until exit, which LeakSanitizer reports as leaks. An address that names no
// transport makes each connection fail at once; nothing under test needs the bus. Set before main(), so
// before SDL starts, and inherited by the programs the tests start.
#include <cstdlib>

namespace {
struct NoDesktopBus {
    NoDesktopBus() {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "none:", 1);
    }
};
const NoDesktopBus noDesktopBus;
} // namespace
