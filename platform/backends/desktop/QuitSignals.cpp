#include "platform/backends/desktop/QuitSignals.h"

#include <csignal>

namespace Engine {

namespace {

volatile std::sig_atomic_t received = 0;

// Only what is safe in a signal handler: one write of a lock-free flag.
extern "C" void NoteQuitSignal(int signal) {
  if (received == 0) received = signal;
}

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // Reads and writes under way go on: the loop notices the flag at its next frame.
  action.sa_flags = SA_RESTART;
  for (const int signal : Signals) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return received; }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

void QuitSignals::Clear() { received = 0; }

}  // namespace Engine
