// minibox: the game's program. Everything else lives in the app library (Runner), so the tests can run the
// program in-process; main only adds the windowed platform.
#include "app/Runner.h"
#include "app/WindowPlatform.h"

int main(int argc, char** argv) {
    app::WindowPlatform::Register();
    return app::Runner::Main(argc, argv);
}
