/* Watches the screen while a game starts full screen, until SIGTERM (or MAX_MS): samples nine
 * patches of the screen every few milliseconds, each sample taken with the server grabbed so that
 * it sees one moment. Once any patch shows something, every later sample must show it on all nine
 * patches: no small picture in the middle of black, no black frame in between. Counts the
 * requests to change a window's state (_NET_WM_STATE) sent to the window manager meanwhile.
 * Prints the timeline; exit status 0 when all held, 1 when not, 2 without a display. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

enum { SIDE = 32, PATCHES = 9, LIT = 8 };

static volatile sig_atomic_t stop = 0;
static void onSignal(int sig) {
  (void)sig;
  stop = 1;
}

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Mean brightness of the patch centred on (x, y), 0 to 255. */
static double brightness(Display* d, int x, int y) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x - SIDE / 2, y - SIDE / 2, SIDE, SIDE,
                            AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  double sum = 0;
  for (int j = 0; j < SIDE; ++j) {
    for (int i = 0; i < SIDE; ++i) {
      const unsigned long p = XGetPixel(image, i, j);
      sum += ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3.0;
    }
  }
  XDestroyImage(image);
  return sum / (SIDE * SIDE);
}

int main(int argc, char** argv) {
  const double maxMs = argc > 1 ? atof(argv[1]) : 30000;
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 2;
  signal(SIGTERM, onSignal);
  signal(SIGINT, onSignal);
  const int width = DisplayWidth(d, DefaultScreen(d)), height = DisplayHeight(d, DefaultScreen(d));
  const Atom wmState = XInternAtom(d, "_NET_WM_STATE", False);
  /* Requests to the window manager go to the root with this mask. */
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

  const double start = nowMs();
  int previous = -1, shown = 0, faults = 0, requests = 0;
  while (!stop && nowMs() - start < maxMs) {
    double values[PATCHES];
    int lit = 0;
    XGrabServer(d);
    for (int k = 0; k < PATCHES; ++k) {
      values[k] = brightness(d, width * (1 + 2 * (k % 3)) / 6, height * (1 + 2 * (k / 3)) / 6);
      lit += values[k] > LIT;
    }
    XUngrabServer(d);
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ClientMessage && e.xclient.message_type == wmState) ++requests;
    }
    if (lit != previous) {
      printf("%7.1f ms: %d of %d patches lit:", nowMs() - start, lit, PATCHES);
      for (int k = 0; k < PATCHES; ++k) printf(" %.0f", values[k]);
      printf("\n");
      if (shown || (lit > 0 && lit < PATCHES)) ++faults;
      if (lit > 0) shown = 1;
      previous = lit;
    }
    usleep(2000);
  }
  printf("picture %s; %d frames short of the whole screen after it; %d window state requests\n",
         shown ? "shown" : "never shown", faults, requests);
  XCloseDisplay(d);
  return shown && faults == 0 && requests == 0 ? 0 : 1;
}
