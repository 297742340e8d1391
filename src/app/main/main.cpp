// minibox: the game's program. Everything but this line lives in the app library (Runner), so the tests
// can run the program in-process. The windowed platform (window, event pump, renderer) is registered with
// app::Runner::SetWindowPlatformFactory before Main when the renderer is wired in.
#include "app/Runner.h"

int main(int argc, char** argv) {
    return app::Runner::Main(argc, argv);
}
