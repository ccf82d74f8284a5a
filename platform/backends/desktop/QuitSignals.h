#pragma once
// SIGTERM, SIGINT and SIGHUP (the system shutting down, Ctrl-C, a closed terminal) ask the game to
// quit. The handler only notes the signal; the main loop sees it and leaves the normal way: the
// record saved, the last write on the disk, exit status 0.
namespace Engine {

class QuitSignals {
 public:
  // Replaces the default handlers of the three signals, for the rest of the process.
  static void Install();
  // The signal received (the first one), 0 while none has come.
  static int Received();
  // Its name ("SIGTERM").
  static const char* Name(int signal);
  // Forgets the signal received (tests).
  static void Clear();
};

}  // namespace Engine
